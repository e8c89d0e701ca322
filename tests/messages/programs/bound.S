// DosGetMessage and DosQueryMessageCP as a program's library gives them: each adds the address of
// the messages bound into the program, of which this one has none, and the entry removes that
// argument. A result of -1 says that the entry removed more or less.

    .text
    .globl GetMessage
GetMessage: // (table, count, buffer, size, number, file, length)
    pushl %ebp
    movl %esp, %ebp
    pushl 32(%ebp)
    pushl 28(%ebp)
    pushl 24(%ebp)
    pushl 20(%ebp)
    pushl 16(%ebp)
    pushl 12(%ebp)
    pushl 8(%ebp)
    pushl $0
    call DOSCALLS.388
    addl $28, %esp
    jmp 1f

    .globl QueryMessageCP
QueryMessageCP: // (buffer, size, file, length)
    pushl %ebp
    movl %esp, %ebp
    pushl $0
    pushl 20(%ebp)
    pushl 16(%ebp)
    pushl 12(%ebp)
    pushl 8(%ebp)
    call DOSCALLS.390
    addl $16, %esp

1:  cmpl %esp, %ebp
    je 2f
    movl $-1, %eax
    movl %ebp, %esp
2:  popl %ebp
    ret
