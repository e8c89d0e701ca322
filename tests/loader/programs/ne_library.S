// A 16-bit library with each kind of entry. Ordinals 1 and 3 return what its initialisation stored.

#include "tests/loader/programs/ne_file.inc"

    NE_FILE NELIB, 0x8005, heap=0x123

    .subsection ENTRY_TABLE
    .byte 1, 1, 1               // 1: in fixed segment 1
    .word HeapSize - Segment1
    .byte 1, 0                  // 2: unused
    .byte 1, MOVABLE, 1, 0xCD, 0x3F, 1
    .word HeapSize - Segment1
    .byte 1, 0xFE, 1            // 4: a constant
    .word 0x4321

    .subsection OTHER_NAMES
    NAMED HEAPSIZE, 3

    SEGMENT 1, CODE
Start:
    mov %si, 0
    mov $1, %ax
    lret

HeapSize:
    mov $END_OF_CHAIN, %ax
    RELOCATION 2, SELECTOR, INTERNAL, 2, 0
    mov %ax, %es
    mov %es:0, %ax
    lret

    SEGMENT 2, DATA
    .word 0
