// The ways into and out of a 32-bit wrapper. Each is reached from a row's own few instructions,
// which have made a standard frame and pushed the row's address.
//
// Below the row's address the wrapper keeps ECX, EDX, the flags and EAX: the caller's at first,
// which the real entry is given, then what the real entry left, which is what the caller gets back
// (see Registers32 in wrapper.cpp).

    .macro WRAP function
    pushl %ebp
    pushl -4(%ebp)
    call \function
    .endm

    .macro KEEP_LEFT_REGISTERS
    pushl %ecx
    pushl %edx
    pushfl
    pushl %eax
    .endm

    .macro GIVE_LEFT_REGISTERS
    movl -8(%ebp), %ecx
    movl -12(%ebp), %edx
    pushl -16(%ebp)
    popfl
    leave
    .endm

    .text
    .globl Enter32
Enter32:
    KEEP_LEFT_REGISTERS
    WRAP Wrap32
    GIVE_LEFT_REGISTERS
    ret

    .globl Enter32Removing4
Enter32Removing4:
    KEEP_LEFT_REGISTERS
    WRAP Wrap32
    GIVE_LEFT_REGISTERS
    ret $4

// Returns to the row's instructions, which jump on, with every register and flag as it came.
    .globl LogEntryOnly32
LogEntryOnly32:
    pushfl
    pushal
    cld
    WRAP WrapEntryOnly32
    addl $8, %esp
    popal
    popfl
    ret

// ULONG CallFlat(ULONG entry, const void* arguments, ULONG bytes, Registers32* left)
// The stack comes back through EBP, so the callee may remove any part of its arguments. The callee
// starts with the EAX, ECX, EDX and flags in `left`, as if called by their owner, and leaves its
// own ECX, EDX and flags there; without `left`, AL holds the number of arguments, as the system
// linkage has it.
    .globl CallFlat
CallFlat:
    pushl %ebp
    movl %esp, %ebp
    movl 12(%ebp), %edx
    movl 16(%ebp), %ecx
    movl %ecx, %eax
    shrl $2, %eax               // the system linkage gives the argument count in AL
    jz 2f
1:  pushl -4(%edx,%ecx)
    subl $4, %ecx
    jnz 1b
2:  movl 20(%ebp), %edx
    testl %edx, %edx
    jz 3f
    pushl 4(%edx)
    movl (%edx), %eax
    movl 12(%edx), %ecx
    movl 8(%edx), %edx
    popfl
3:  call *8(%ebp)
    pushfl
    pushl %edx
    movl 20(%ebp), %edx
    testl %edx, %edx
    jz 4f
    popl 8(%edx)
    popl 4(%edx)
    movl %ecx, 12(%edx)
    cld
4:  leave
    ret
