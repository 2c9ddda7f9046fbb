// cairo 1.16 keeps one gradient of ours alive past cairo_debug_reset_static_data, although we destroy every
// pattern we make; the leak checker of sanitised builds is told to ignore what cairo itself allocates, quietly.
// Linked into every program that draws with the generator (the generator, the contact sheet, the tests).
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() { return "leak:libcairo.so\n"; }
extern "C" const char* __lsan_default_options();
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
