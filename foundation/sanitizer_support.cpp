// The OpenGL driver is unloaded with its display, and the tables that only it pointed to would then
// be reported as leaks. So under the address sanitizer no library is ever unloaded.

#ifndef __has_feature
#define __has_feature(feature) 0
#endif

#if defined(__SANITIZE_ADDRESS__) || __has_feature(address_sanitizer)
extern "C" int dlclose(void*) {
    return 0;
}

// The runtime's watch over `__tls_get_addr` reads the allocator's header in front of a block of
// thread-local storage as the block's bounds when the block starts 16 bytes into a page, as the
// older C library laid them out. The software OpenGL driver's compiler has such a block, and where
// it lands depends on what was allocated before, so the leak checker would crash at the exit of
// some drawing tests, after they passed ("Tracer caught signal 11"). The leak check does without
// the watch: those blocks are the C library's allocations, found through each thread's storage.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

// The software OpenGL driver's threads hand work to each other through futexes, which the thread
// sanitizer does not see, so what they share looks unguarded. Those races are the driver's own.
#if defined(__SANITIZE_THREAD__) || __has_feature(thread_sanitizer)
extern "C" const char* __tsan_default_suppressions() {
    return "race:swrast_dri.so\nrace:libgallium\n";
}
#endif
