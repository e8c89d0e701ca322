// An LX program whose stack is at the top of its data, in an object that is marked as having
// invalid pages: only the page that the file gives is committed by the loader, and the stack must
// be too. The program ends with the word that the file gives.

#include "tests/loader/programs/lx_file.inc"

    LX_FILE
    .subsection PAGES
    OBJECT CODE32, 0x10000, 0x1000, 1
    PAGE PLAIN
    movl $0, %ebx
    FIXUP 4, OFFSET32, INTERNAL, 2, ".word 0"
    pushl (%ebx)
    popl %eax
    ret
    END_PAGE
    OBJECT DATA32 | INVALID_PAGES, 0x20000, 0x10000, 1
    PAGE PLAIN
    .long 42
    END_PAGE
