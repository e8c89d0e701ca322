// A library that is loaded, freed and replaced by its twin of another name at the same address.
#include "os2/types.h"

extern "C" ULONG PlaceOfCall() {
    return 1;
}
