// A 32-bit program that writes, as raw longs, what it finds at entry: its registers, the stack
// around ESP, and then its environment and command line as they stand.

#include "tests/loader/programs/lx_file.inc"

#define STACK_LONGS 16
#define AT(label) (label - Data)(%ebp)

    LX_FILE modules=2
    .subsection MODULE_NAMES
    COUNTED DOSCALLS
    COUNTED MSG                 // bound, and so started, but never called
    .subsection PAGES

    OBJECT CODE32, 0x10000, 0x1000, 1
    PAGE PLAIN
Code:
    pushl %ebp
    movl $0, %ebp
    FIXUP 4, OFFSET32, INTERNAL, 2, ".word Registers - Data"
    subl $Registers - Data, %ebp
    movl %eax, AT(Registers)
    movl %ebx, AT(Registers + 4)
    movl %ecx, AT(Registers + 8)
    movl %edx, AT(Registers + 12)
    movl %esi, AT(Registers + 16)
    movl %edi, AT(Registers + 20)
    popl %eax
    movl %eax, AT(Registers + 24)
    movl %esp, AT(Registers + 28)
    pushfl
    popl AT(Registers + 32)
    movw %ds, AT(Registers + 36)
    movw %es, AT(Registers + 38)
    movw %ss, AT(Registers + 40)
    movw %fs, AT(Registers + 42)
    movw %gs, AT(Registers + 44)
    movw %cs, AT(Registers + 46)

    leal -4 * STACK_LONGS(%esp), %esi
    leal AT(Stack), %edi
    movl $STACK_LONGS + 5, %ecx
    cld
    rep movsl

    leal AT(Count), %eax
    pushl %eax
    pushl $BlockEnd - Registers
    leal AT(Registers), %eax
    pushl %eax
    pushl $1
    call .
    FIXUP 4, RELATIVE, BY_ORDINAL, 1, ".word 282" // DosWrite
    addl $16, %esp

    movl 12(%esp), %edi         // the environment
    movl 16(%esp), %edx         // the command line
    xorb %al, %al
    movl %edx, %edi
    movl $-1, %ecx
    repne scasb
    repne scasb
    subl 12(%esp), %edi
    leal AT(Count), %eax
    pushl %eax
    pushl %edi
    pushl 12 + 8(%esp)
    pushl $1
    call .
    FIXUP 4, RELATIVE, BY_ORDINAL, 1, ".word 282" // DosWrite
    addl $16, %esp
    xorl %eax, %eax
    ret
    END_PAGE

    OBJECT DATA32, 0x20000, 0x3000, 1
    PAGE PLAIN
Data:
Count:     .long 0
Registers: .zero 48
Stack:     .zero 4 * STACK_LONGS + 20
BlockEnd:
    END_PAGE
