// A 16-bit program with neither a stack nor data: it ends with 42 on whatever stack it is given.

#include "tests/loader/programs/ne_file.inc"

    NE_FILE NODATA, 0x0202, data=0
    MODULE DOSCALLS

    SEGMENT 1, CODE
Start:
    pushw $1
    pushw $42
    API DOSCALLS, 5             // DosExit
