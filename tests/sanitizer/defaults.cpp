// The sanitizer build's settings, read by the sanitizers at start-up: leaks
// are checked at exit, but for those the suppression file puts down to
// system libraries, and a report of undefined behaviour gives its stack.
// Settings in ASAN_OPTIONS, UBSAN_OPTIONS and LSAN_OPTIONS come after these.
extern "C" {
const char* __asan_default_options() { return "detect_leaks=1"; }
const char* __ubsan_default_options() { return "print_stacktrace=1"; }
const char* __lsan_default_options() { return "suppressions=" QUILLET_LSAN_SUPPRESSIONS; }
}
