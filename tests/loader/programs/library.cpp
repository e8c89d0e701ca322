// A library that tells of its start and end. Built several times: NAME is its name, IMPORT an entry
// that it needs, and REFUSES and LOADS_ITSELF say what its initialisation does.

#include "os2/errors.h"
#include "os2/lib/text_file.h"
#include "os2/modules.h"

#ifdef IMPORT
extern "C" const char* Imported() asm(IMPORT);
#endif

extern "C" const char* Identify() {
#ifdef IMPORT
    Print("%s through ", Imported());
#endif
    return NAME;
}

extern "C" ULONG InitTerm([[maybe_unused]] HMODULE self, ULONG flag) {
    Print("%s %s\n", flag == 0 ? "start" : "end", NAME);
#if defined(REFUSES)
    return FALSE;
#elif defined(LOADS_ITSELF)
    HMODULE again;
    return flag != 0 || (DosLoadModule(nullptr, 0, NAME, &again) == NO_ERROR && again == self);
#else
    return TRUE;
#endif
}
