// BOOL Unwind(EXCEPTIONREGISTRATIONRECORD* target), with no frame pointer to fall back on.
    .text
    .globl Unwind
Unwind:
    pushl %ebx
    pushl %esi
    pushl %edi
    movl $1, %ebx
    movl $2, %esi
    movl %esp, %edi
    pushl $0
    pushl $1f
    pushl 24(%esp)
    call DOSCALLS.357
    ud2
1:  movl %edi, %esp
    leal -3(%ebx,%esi), %eax
    cmpl $1, %eax
    sbbl %eax, %eax
    popl %edi
    popl %esi
    popl %ebx
    ret
