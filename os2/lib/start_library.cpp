#include "os2/lib/start.h"
#include "os2/types.h"

extern "C" const PFN InitArrayStart[], InitArrayEnd[];

void StartLibrary() {
    for (const PFN* constructor = InitArrayStart; constructor != InitArrayEnd; ++constructor)
        (*constructor)();
}

// The compiler registers the destructors of statics here.
extern "C" {
void* __dso_handle = nullptr;

int __cxa_atexit(void (*)(void*), void*, void*) {
    return 0;
}
}
