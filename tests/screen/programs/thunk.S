// The way back from 16-bit code that C compilers' mixed-mode thunks take: a far jump to OS/2's flat
// code selector and a load of its flat data selector, both written as constants.

    .data
    .globl Thunk16
Thunk16: .long far16.Thunk
Marker:  .long 0x5B53

    .section .text16, "ax"
    .code16
Thunk:
    ljmpl $0x5B, $Back32

    .text
    .code32
// Leaves CallFar16 as its own way back does, past the far return address that it pushed.
Back32:
    movzwl %sp, %esp
    addl $4, %esp
    lss (%esp), %esp
    movw $0x53, %ax
    movw %ax, %ds
    pushl $0x53
    popl %es
    movl %es:Marker, %eax
    popl %es
    popl %ds
    popl %edi
    popl %esi
    popl %ebx
    popl %ebp
    ret
