// Linked into the program of the sanitizer build only. LeakSanitizer reports
// at exit, after the libraries loaded at run time (Qt's plugins, the graphics
// and input libraries they load) have been unloaded: a leak inside one of them
// then comes from an "<unknown module>" that no suppression can name. With
// every module kept loaded to the end, each report names its library.
#include <dlfcn.h>

extern "C" int dlclose(void*) {
    return 0;
}
