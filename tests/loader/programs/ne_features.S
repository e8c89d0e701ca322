// An NE program that checks its registers at entry, its segments, each kind of relocation and a
// handler of its own for a fault.

#include "tests/loader/programs/ne_file.inc"

    NE_FILE NECHECK, 0x0202, stack=0x800, heap=0x200
    MODULE NELIB
    MODULE doscalls
    IMPORTED_NAME HEAPSIZE

    .subsection ENTRY_TABLE
    .byte 1, MOVABLE, 0, 0xCD, 0x3F, 1
    .word Seven - Segment1

    SEGMENT 1, CODE
Start:
    cmp $0x100 + 0x800 + 0x200, %cx
    EXPECT_EQUAL
    cmp $0x800, %dx
    EXPECT_EQUAL
    cmp $0x200, %si
    EXPECT_EQUAL
    cmp $0x100 + 0x800 - 4, %sp // less the return address
    EXPECT_EQUAL
    mov %ss, %bx
    cmp Chain - Segment2, %bx
    EXPECT_EQUAL
    cmp ChainEnd - Segment2, %bx
    EXPECT_EQUAL
    cmpw $0x30 + 0x12, Sum - Segment2
    EXPECT_EQUAL
    cmpl $0x00080003, Huge - Segment2
    EXPECT_EQUAL
    cmpl $0x77214321, Constant - Segment2
    EXPECT_EQUAL

    les Packed - Segment2, %bx
    cmpl $0x62616261, %es:(%bx)
    EXPECT_EQUAL
    cmpl $0x00007A7A, %es:4(%bx)
    EXPECT_EQUAL

    CALL_FAR INTERNAL, MOVABLE, 1
    cmp $7, %ax
    RELOCATION 3, OFFSET, SYSTEM | ADDITIVE, 1, 0
    EXPECT_EQUAL
    API NELIB, 1
    cmp $0x123, %ax
    EXPECT_EQUAL
    CALL_FAR BY_NAME, NELIB, Name.HEAPSIZE
    cmp $0x123, %ax
    EXPECT_EQUAL

    pushw $0
    push %cs
    pushw $MendDivisor - Segment1
    PUSH_FAR Packed
    API doscalls, 89            // DosSetVec
    mov $21, %ax
    xor %cl, %cl
    div %cl
    cmp $3, %ax
    EXPECT_EQUAL

    xor %al, %al
Finish:
    xor %ah, %ah
    lret

MendDivisor:
    mov $7, %cl
    iret

Seven:
    mov $7, %ax
    lret

    SEGMENT 2, DATA, size=0x100
Chain:
    .word ChainEnd - Segment2
    RELOCATION 2, SELECTOR, INTERNAL, 2, 0
Sum:
    .word 0x12
    RELOCATION 2, OFFSET, INTERNAL | ADDITIVE, 2, 0x30
ChainEnd:
    .word END_OF_CHAIN
Huge:
    .word END_OF_CHAIN, END_OF_CHAIN
    RELOCATION 4, OFFSET, BY_ORDINAL, doscalls, 135
    RELOCATION 2, OFFSET, BY_ORDINAL, doscalls, 136
Constant:
    .word END_OF_CHAIN
    .byte 0, 0x77
    RELOCATION 4, OFFSET, BY_ORDINAL, NELIB, 4
    RELOCATION 2, LOW_BYTE, BY_ORDINAL | ADDITIVE, NELIB, 4
Packed:
    .word END_OF_CHAIN, 0
    RELOCATION 4, POINTER, INTERNAL, 3, 2

    SEGMENT 3, DATA | ITERATED, size=0x20
    .word 3, 2
    .ascii "ab"
    .word 2, 1
    .ascii "z"
