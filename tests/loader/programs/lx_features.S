// An LX program with every kind of page and fixup, which checks them and its stack at entry. Only
// the code can stay at the address that it was linked for.

#include "tests/loader/programs/lx_file.inc"

#define AT(label) (label - Data)(%ebx)

// The objects
.set CODE, 1
.set DATA, 2
.set FAR_CODE, 3
.set RESERVED, 5

// DosQueryMem of the address in ECX, for 0x3000 bytes.
.macro QUERY_MEMORY
    movl $0x3000, AT(Size)
    lea AT(Flags), %edx
    push %edx
    lea AT(Size), %edx
    push %edx
    push %ecx
    call .
    FIXUP 4, RELATIVE, BY_ORDINAL, 1, ".word 306"
    lea 12(%esp), %esp
    test %eax, %eax
    EXPECT_EQUAL
.endm

.macro EXPECT_BYTES offset, text
    jmp 2f
1:  .ascii "\text"
2:  mov $0x10000 + 1b - Code, %esi
    lea \offset(%ebx), %edi
    mov $2b - 1b, %ecx
    repe cmpsb
    EXPECT_EQUAL
.endm

    LX_FILE modules=1
    .subsection MODULE_NAMES
    COUNTED DosCalls
    .subsection PROCEDURE_NAMES
    .byte 0
    COUNTED DosQueryResourceSize
    .subsection ENTRY_TABLE
    .byte 2, 0                  // ordinals 1 and 2 are unused
    .byte 1, 3, DATA, 0, 1
    .long 0x40
    .subsection RESOURCE_TABLE
    .word 9, 77
    .long 5
    .word 4
    .long 2
    .subsection PAGES

    OBJECT CODE32, 0x10000, 0x1000, 1
    PAGE PLAIN
Code:
    mov $0, %ebx
    FIXUP 4, OFFSET32, INTERNAL, DATA, ".word 0"
    lea 0x8000 - 20(%ebx), %edx
    cmp %edx, %esp
    EXPECT_EQUAL
    mov 16(%esp), %edx          // the command line follows the environment and a path
    cmpl $0x00455845, -4(%edx)  // "EXE"
    EXPECT_EQUAL

    EXPECT_BYTES 0x1004, "abababzz\0"
    EXPECT_BYTES 0x2000, "pack-----!pack-ack-xyxyxyxy\0"
    cmpl $0, 0x3FFC(%ebx)
    EXPECT_EQUAL

    lea 0x12345(%ebx), %edx
    cmp %edx, AT(Listed)
    EXPECT_EQUAL
    cmp %edx, AT(Listed + 4)
    EXPECT_EQUAL
    cmp %edx, 0xFFE(%ebx)       // across two pages
    EXPECT_EQUAL
    lea 0x40 + 0x10002(%ebx), %edx
    cmp %edx, AT(ViaEntry)
    EXPECT_EQUAL
    lea 0x25(%ebx), %edx
    cmp %edx, AT(Chain + 4)
    EXPECT_EQUAL
    cmpl $0x7734000D, AT(Narrow)
    EXPECT_EQUAL
    mov %ds, %dx
    cmp %dx, AT(Flat)
    EXPECT_EQUAL

    lea 0x1004(%ebx), %eax
    call .
    FIXUP 4, RELATIVE, BY_ORDINAL, 1, ".word 425" // DosFlatToSel
    cmp %eax, AT(Alias)
    EXPECT_EQUAL
    mov AT(Alias), %eax
    call .
    FIXUP 4, RELATIVE, BY_ORDINAL | LONG_TARGET | WIDE_NUMBER, 1, ".long 426" // DosSelToFlat
    cmpb $'a', (%eax)
    EXPECT_EQUAL

    ljmp $0, $0
    FIXUP 6, POINTER48, INTERNAL, FAR_CODE, ".word 2"
Back:
    cmp $0x1616, %dx
    EXPECT_EQUAL

    ljmpw $0, $0                // to 16-bit code in this 32-bit object
    FIXUP 4, POINTER16 | ALIAS, INTERNAL, CODE, ".word Thunk - Code"
    .code16
Thunk:
    ljmpl $0, $0
    FIXUP 6, POINTER48, INTERNAL, CODE, ".word Back32 - Code"
    .code32
Back32:

    lea AT(Size), %edx
    push %edx
    push $77
    push $9
    push $0
    call .
    FIXUP 4, RELATIVE, BY_NAME, 1, ".word 1"
    call .
    FIXUP 4, RELATIVE, INTERNAL, CODE, ".word Return - Code"
    cmpl $5, AT(Size)
    jne 1f
    call .
    FIXUP 4, RELATIVE, BY_ORDINAL, 1, ".word 352" // DosGetResource
    mov AT(Size), %edx
    cmpl $0x6F736572, (%edx)    // "reso"
1:  lea 16(%esp), %esp
    EXPECT_EQUAL

    // Of an object with invalid pages, only the pages of the file are committed.
    mov $0, %ecx
    FIXUP 4, OFFSET32, INTERNAL, RESERVED, ".word 0"
    cmpl $7, (%ecx)
    EXPECT_EQUAL
    QUERY_MEMORY
    cmpl $0x1000, AT(Size)
    EXPECT_EQUAL
    testl $0x10, AT(Flags)      // PAG_COMMIT
    jz Finish
    mov $0, %ecx
    FIXUP 4, OFFSET32, INTERNAL, RESERVED, ".word 0x1000"
    QUERY_MEMORY
    cmpl $0x2000, AT(Size)
    EXPECT_EQUAL
    testl $0x10, AT(Flags)
    EXPECT_EQUAL

    xor %al, %al
Finish:
    movzbl %al, %eax
Return:
    ret
    END_PAGE

    OBJECT DATA32, 0x10000, 0x8000, 5
    PAGE PLAIN
Data:
Listed:
    .long 0, 0
    RECORD OFFSET32 | LIST, INTERNAL | LONG_TARGET, ".byte 2, DATA", ".long 0x12345", ".word 0, 4"
ViaEntry:
    .long 0
    FIXUP 4, OFFSET32, OWN_ENTRY | ADDITIVE | LONG_ADDITIVE, 3, ".long 0x10002"
Chain:
    .long (Chain + 4 - Data) * 0x100000 + 0x10, 0xFFF00015
    FIXUP 8, OFFSET32, INTERNAL | CHAINED, DATA, ".word 0x20"
Narrow:
    .long 0x77000000
    FIXUP 4, OFFSET16, BY_ORDINAL | SHORT_ORDINAL | ADDITIVE, 1, ".byte 136", ".word 5"
    FIXUP 2, LOW_BYTE, INTERNAL, DATA, ".word 0x1234"
Flat:
    .word 0
    FIXUP 2, SELECTOR, INTERNAL, DATA
Alias:
    .long 0
    FIXUP 4, POINTER16 | ALIAS, INTERNAL, DATA, ".word 0x1004"
Size:
    .long 0
Flags:
    .long 0
    RECORD OFFSET32, INTERNAL | LONG_TARGET, ".word 0xFFE", ".byte DATA", ".long 0x12345"
    END_PAGE

    PAGE ITERATED
    RECORD OFFSET32, INTERNAL | LONG_TARGET, ".word -2", ".byte DATA", ".long 0x12345"
    .word 5, 2
    .ascii "ab"
    .word 2, 1
    .ascii "z"
    END_PAGE

    PAGE COMPRESSED
    .byte 4 << 2                // literal bytes
    .ascii "pack"
    .byte 0, 5, '-', 0, 0       // a run, and an empty one
    .word 1 | 1 << 2 | (5 - 3) << 4 | 10 << 7
    .ascii "!"
    .word 2 | (4 - 3) << 2 | 4 << 4
    .word 3 | 2 << 2 | 6 << 6 | 2 << 12
    .byte 0
    .ascii "xy"
    END_PAGE

    PAGE ZEROED
    .long -1
    END_PAGE
    PAGE INVALID
    END_PAGE

    OBJECT CODE16, 0x21000, 0x20, 1
    PAGE PLAIN
    .code16
    ud2
    mov $0x1616, %dx
    ljmpl $0, $0
    FIXUP 6, POINTER48, INTERNAL, CODE, ".word Back - Code"
    END_PAGE

    OBJECT RESOURCES, 0, 0x10, 1
    PAGE PLAIN
    .ascii "..resource"
    END_PAGE

    OBJECT DATA32 | INVALID_PAGES, 0, 0x3000, 1
    PAGE PLAIN
    .long 7
    END_PAGE
