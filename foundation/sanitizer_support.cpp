// The OpenGL driver is unloaded with its display, and the tables that only it pointed to would then
// be reported as leaks. So under the address sanitizer no library is ever unloaded.

#ifndef __has_feature
#define __has_feature(feature) 0
#endif

#if defined(__SANITIZE_ADDRESS__) || __has_feature(address_sanitizer)
extern "C" int dlclose(void*) {
    return 0;
}
#endif
