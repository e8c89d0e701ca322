// What HANDLERS.EXE cannot write in C++.

    .text

// Handlers as some compilers make them: they keep none of their caller's registers, set the
// direction flag and clear ES. The second also takes its arguments. Decide gives the answer.
    .globl ClobberingHandler, PoppingHandler
ClobberingHandler:
    call Clobber
    ret
PoppingHandler:
    call Clobber
    ret $16

Clobber:
    pushl 20(%esp)
    pushl 20(%esp)
    pushl 20(%esp)
    pushl 20(%esp)
    call Decide
    addl $16, %esp
    movl $1, %ebx
    movl $0xEB04C48A, %esi
    movl $1, %edi
    movl $0xEB04C48A, %ebp
    pushl $0
    popl %es
    std
    ret

// ULONG UnwindTo(EXCEPTIONREGISTRATIONRECORD* target): 1 if it continued at the given address.
    .globl UnwindTo
UnwindTo:
    pushl $0
    pushl $1f
    pushl 12(%esp)
    call DOSCALLS.357
    xorl %eax, %eax
    jmp 2f
1:  movl $1, %eax
2:  addl $12, %esp
    ret
