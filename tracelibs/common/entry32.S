// The ways into and out of a 32-bit wrapper. Each is reached from a row's own few instructions,
// which have made a standard frame and pushed the row's address.
//
// Below the row's address the wrapper keeps ECX, EDX and the flags: the caller's at first, then
// what the real entry left, which is what the caller gets back (see Registers32 in wrapper.cpp).

    .macro WRAP function
    pushl %ebp
    pushl -4(%ebp)
    call \function
    .endm

    .macro KEEP_LEFT_REGISTERS
    pushl %ecx
    pushl %edx
    pushfl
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
// The stack comes back through EBP, so the callee may remove any part of its arguments.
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
2:  call *8(%ebp)
    pushfl
    pushl %edx
    movl 20(%ebp), %edx
    popl 4(%edx)
    popl (%edx)
    movl %ecx, 8(%edx)
    cld
    leave
    ret
