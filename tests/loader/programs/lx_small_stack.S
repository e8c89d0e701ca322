// An LX program with a stack of 256 bytes, which is plenty for a call into the system. It prints a
// line and ends with what the call returned.

#include "tests/loader/programs/lx_file.inc"

    LX_FILE modules=1
    .subsection MODULE_NAMES
    COUNTED DOSCALLS
    .subsection PAGES

    OBJECT CODE32, 0x10000, 0x1000, 1
    PAGE PLAIN
Code:
    movl $0, %ebx
    FIXUP 4, OFFSET32, INTERNAL, 2, ".word 0"
    pushl %ebx                  // the count, at the bottom of the stack
    pushl $TextEnd - Text
    pushl $0x10000 + Text - Code
    pushl $1
    call .
    FIXUP 4, RELATIVE, BY_ORDINAL, 1, ".word 282" // DosWrite
    addl $16, %esp
    ret
Text:
    .ascii "small\n"
TextEnd:
    END_PAGE

    OBJECT DATA32, 0x20000, 0x100, 0
