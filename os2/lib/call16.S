// ULONG CallFar16(Pointer16 entry, const void* arguments, ULONG bytes, ULONG segments,
//                 LeftRegisters16* left)

// 16-bit code cannot cross the bottom of a tile, so it is promised at least this much of one.
#define STACK_ROOM 0x1000

    .text
    .globl CallFar16
    .type CallFar16, @function
CallFar16:
    pushl %ebp
    movl %esp, %ebp
    pushl %ebx
    pushl %esi
    pushl %edi
    pushl %ds
    pushl %es
    movl %esp, %ebx

    // A stack that began as a 16-bit one has nothing below its tile and must stay where it is.
    cmpw $STACK_ROOM, %sp
    jae 1f
    movl %esp, %eax
    xorw %ax, %ax
    cmpl %fs:4, %eax            // tib_pstack
    jbe 1f
    cmpl %fs:8, %eax            // tib_pstacklimit
    ja 1f
    leal -4(%eax), %esp
1:  pushl %ss                   // SS:ESP to come back to
    pushl %ebx

    movl 16(%ebp), %ecx
    movl 12(%ebp), %esi
    subl %ecx, %esp
    movl %esp, %edi
    rep movsb
    pushw $selector.Return16
    pushw $offset.Return16
    pushl 8(%ebp)
    movw 20(%ebp), %es
    movw 22(%ebp), %ds

    movl %esp, %eax
    shrl $13, %eax
    orb $7, %al
    movzwl %sp, %ecx
    pushl %eax
    pushl %ecx

    // The callee starts from the registers and flags that are given, as if called by their owner.
    movl 24(%ebp), %eax
    testl %eax, %eax
    jz 3f
    movl %ss:(%eax), %edi
    movl %ss:4(%eax), %esi
    movl %ss:16(%eax), %ebx
    movl %ss:20(%eax), %edx
    movl %ss:24(%eax), %ecx
    pushl %ss:40(%eax)
    movl %ss:8(%eax), %ebp
    popfl
    movl %ss:28(%eax), %eax
3:  lss (%esp), %esp
    lretw

Return32:
    movzwl %sp, %esp
    lss (%esp), %esp
    pushfl
    pushl %ds
    pushl %es
    pushal
    movl %ss, %eax
    movl %eax, %ds
    movl %eax, %es
    cld
    movl 88(%esp), %edi         // left, beyond what was pushed here and the six saved above
    testl %edi, %edi
    jz 2f
    movl %esp, %esi
    movl $11, %ecx
    rep movsl
2:  popal
    addl $12, %esp
    shll $16, %edx
    movzwl %ax, %eax
    orl %edx, %eax
    popl %es
    popl %ds
    popl %edi
    popl %esi
    popl %ebx
    popl %ebp
    ret
    .size CallFar16, . - CallFar16

    .section .text16, "ax"
    .code16
Return16:
    ljmpl $selector.Return32, $Return32
