// Linked into every program of a sanitized build.

extern "C" {

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// What the GL driver never frees.
const char* __lsan_default_suppressions() {
    return "leak:libEGL\nleak:swrast_dri\nleak:libLLVM\n";
}

/// The driver stays loaded: once it is unloaded, its memory can no longer be told from ours.
int dlclose(void*) {
    return 0;
}
}
