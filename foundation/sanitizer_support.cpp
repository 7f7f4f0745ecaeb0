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

// The software OpenGL driver's threads hand work to each other through futexes, which the thread
// sanitizer does not see, so what they share looks unguarded. Those races are the driver's own.
#if defined(__SANITIZE_THREAD__) || __has_feature(thread_sanitizer)
extern "C" const char* __tsan_default_suppressions() {
    return "race:swrast_dri.so\nrace:libgallium\n";
}
#endif
