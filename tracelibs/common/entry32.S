// The ways into and out of a 32-bit wrapper. Each is reached from a row's own few instructions,
// which have made a standard frame and pushed the row's address. The wrapper runs on the thread's
// stack apart (wrapper_stack.cpp), and its frame stays where it is, on the caller's.

    .macro WRAP function
    pushl %ebp
    pushl -4(%ebp)
    call \function
    .endm

// Clobbers EAX, ECX and EDX, which the system linkage lets a callee change.
    .macro MOVE_APART
    movl %esp, %eax
    call StackForWrapper32
    movl %eax, %esp
    .endm

    .text
    .globl Enter32
Enter32:
    MOVE_APART
    WRAP Wrap32
    leave
    ret

    .globl Enter32Removing4
Enter32Removing4:
    MOVE_APART
    WRAP Wrap32
    leave
    ret $4

// Returns to the row's instructions, which jump on, with every register and flag as it came.
    .globl LogEntryOnly32
LogEntryOnly32:
    pushfl
    pushal
    cld
    movl %esp, %ebx
    MOVE_APART
    WRAP WrapEntryOnly32
    movl %ebx, %esp
    popal
    popfl
    ret

// ULONG CallFlatOnStack(ULONG entry, const void* arguments, ULONG bytes, ULONG callerStack,
//                       WrapperStack* own)
//
// Calls the real entry on the caller's stack, below `callerStack`, as if the caller had called it:
// an exception handler then runs where it would untraced.
#define OWN_CURRENT 0
#define OWN_CALLER 4

    .globl CallFlatOnStack
CallFlatOnStack:
    pushl %ebp
    movl %esp, %ebp
    pushl %ebx
    movl 24(%ebp), %ebx
    pushl OWN_CURRENT(%ebx)
    pushl OWN_CALLER(%ebx)
    movl %esp, OWN_CURRENT(%ebx) // a wrapper that an exception handler enters starts below this
    movl 20(%ebp), %eax
    movl %eax, OWN_CALLER(%ebx)
    movl %eax, %esp
    andl $-4, %esp
    movl 12(%ebp), %edx
    movl 16(%ebp), %ecx
    movl %ecx, %eax
    shrl $2, %eax               // the system linkage gives the argument count in AL
    jz 2f
1:  pushl -4(%edx,%ecx)
    subl $4, %ecx
    jnz 1b
2:  call *8(%ebp)
    leal -12(%ebp), %esp        // EBP and EBX survive the call
    popl OWN_CALLER(%ebx)
    popl OWN_CURRENT(%ebx)
    popl %ebx
    popl %ebp
    ret

// ULONG CallFlat(ULONG entry, const void* arguments, ULONG bytes)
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
    leave
    ret
