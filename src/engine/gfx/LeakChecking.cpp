// Keeps the system's graphics libraries out of the leak checker's report.
#if __has_feature(address_sanitizer)

// Unloading the GL driver would make all that it keeps for the life of the process look lost.
extern "C" int dlclose(void*) noexcept {
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\nleak:swrast_dri\n";
}

#endif
