// A 16-bit program that imports by name an entry of a system library that has no implementation,
// and calls it once it has said so.

#include "tests/loader/programs/ne_file.inc"

#define AT(label) (label - Segment2)

    NE_FILE NENAMED, 0x0202, stack=0x1000, heap=0x400
    MODULE DOSCALLS
    MODULE VIOCALLS
    MODULE SESMGR
    IMPORTED_NAME DOSSMINITIALIZE

    SEGMENT 1, CODE
Start:
    PUSH_FAR Greeting
    pushw $GreetingEnd - Greeting
    pushw $0
    API VIOCALLS, 19            // VioWrtTTY
    CALL_FAR BY_NAME, SESMGR, Name.DOSSMINITIALIZE
    pushw $1                    // EXIT_PROCESS
    pushw $0
    API DOSCALLS, 5             // DosExit

    SEGMENT 2, DATA
Greeting:
    .ascii "calling\r\n"
GreetingEnd:
