// An LX program whose stack is an object of its own, of a recorded size, that is marked as having
// invalid pages and so left uncommitted by the loader. Its stack grows all the same: it goes eight
// pages down, a page at a time, as compilers probe a large frame.

#include "tests/loader/programs/lx_file.inc"

#define HIGH_MEMORY 0x10000

    LX_FILE stack=0x10000
    .subsection PAGES
    OBJECT CODE32 | HIGH_MEMORY, 0x10000, 0x1000, 1
    PAGE PLAIN
    movl %esp, %ecx
    movl $8, %edx
1:  subl $0x1000, %esp
    movl $1, (%esp)
    decl %edx
    jnz 1b
    movl %ecx, %esp
    xorl %eax, %eax
    ret
    END_PAGE
    OBJECT DATA32 | HIGH_MEMORY | INVALID_PAGES, 0x20000, 0x10000, 0
