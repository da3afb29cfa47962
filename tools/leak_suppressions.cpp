// Linked into the test programs and tarkoven-tool: allocations that system libraries
// keep for the life of the process are not leaks of the game's (the leak checker asks for
// this list at start-up in the sanitizer build; elsewhere nothing calls it).
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n"
           "leak:libcairo\n"
           "leak:libpixman\n"
           "leak:libX11\n"
           "leak:libasound\n"
           "leak:libdbus\n"
           "leak:libGLX\n"
           "leak:libEGL\n"
           "leak:libLLVM\n";
}
