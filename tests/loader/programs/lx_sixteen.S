// An LX program that is all 16-bit, with a stack that fills its tile. It prints its first argument
// character, taken through the registers at entry, and ends with 16.

#include "tests/loader/programs/lx_file.inc"

    LX_FILE modules=1
    .subsection MODULE_NAMES
    COUNTED VIOCALLS
    .subsection PAGES
    .code16

    OBJECT CODE16, 0x10000, 0x100, 1
    PAGE PLAIN
    mov %ax, %es
    mov %bx, %di
    xor %al, %al
    mov $-1, %cx
    repne scasb
    push %es
    push %di
    pushw $1
    pushw $0
    lcall $0, $0
    FIXUP 4, POINTER16 | ALIAS, BY_ORDINAL, 1, ".word 19" // VioWrtTTY
    add 0, %ax
    lret
    END_PAGE

    OBJECT DATA16, 0x20000, 0x10000, 1
    PAGE PLAIN
    .word 16
    END_PAGE
