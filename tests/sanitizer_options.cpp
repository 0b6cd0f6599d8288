// Options that every test program gives the sanitizers it was built with, however it is started.

#if defined(__SANITIZE_THREAD__)
// The model interpreter's thread pool comes from a library that is not built for the thread sanitizer,
// which therefore cannot see how the pool hands out work: the copies it makes for its threads look like
// races.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libpthreadpool.so.0\n"
           "race:libpthreadpool.so.0\n";
}
#endif
