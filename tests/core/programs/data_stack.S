// An LX program whose stack is the whole of an object that holds its data below, as some linkers
// make them: the file records that size, and names no automatic data object. It returns 0 if it
// can read that data and use its stack.

#include "tests/loader/programs/lx_file.inc"

.set CODE, 1
.set DATA, 2

    LX_FILE autodata=0, stack=0x8000
    .subsection ENTRY_TABLE
    .subsection PAGES

    OBJECT CODE32, 0x10000, 0x1000, 1
    PAGE PLAIN
    mov $0, %ebx
    FIXUP 4, OFFSET32, INTERNAL, DATA, ".word 0"
    mov (%ebx), %eax
    sub $0x600D, %eax
    mov $0x1000, %ecx           // and a few pages of stack
1:  push %ecx
    loop 1b
    add $0x4000, %esp
    ret
    END_PAGE

    OBJECT DATA32, 0x20000, 0x8000, 1
    PAGE PLAIN
    .long 0x600D
    END_PAGE
