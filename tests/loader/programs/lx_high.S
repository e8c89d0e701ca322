// An LX program whose objects are linked to load above 512 MB, where OS/2 has its high memory. Its
// fixups let it run anywhere; it checks that its stack pointer is at the top of its data.

#include "tests/loader/programs/lx_file.inc"

#define HIGH_MEMORY 0x10000

    LX_FILE
    .subsection PAGES
    OBJECT CODE32 | HIGH_MEMORY, 0x40010000, 0x1000, 1
    PAGE PLAIN
    mov $0, %ebx
    FIXUP 4, OFFSET32, INTERNAL, 2, ".word 0"
    lea 0x4000 - 20(%ebx), %edx // less what the loader pushes
    cmp %edx, %esp
    EXPECT_EQUAL
    xor %al, %al
Finish:
    movzbl %al, %eax
    ret
    END_PAGE
    OBJECT DATA32 | HIGH_MEMORY, 0x40020000, 0x4000, 0
