// The ways into and out of a 32-bit wrapper. Each is reached from a row's own few instructions,
// which have made a standard frame and pushed the row's address.
//
// The wrapper works on a stack of its own, one for each thread (wrapper_stacks.cpp), and makes the
// real call on the caller's stack, from where the caller made it and with the caller's registers:
// below its stack pointer the caller then finds what the real entry left there, and not the
// wrapper's frames. A thread that has no stack yet gets one first; one whose stack is busy, as when
// a handler calls an API in the middle of a traced call, runs the wrapper on the caller's stack.
//
// Either way a Registers32 (see wrapper.cpp) holds EAX, ECX, EDX and the flags: the caller's,
// which the real entry is given, then what the real entry left, which the caller gets back.

#define TIB2 %fs:12
#define TIB_STACK_LIMIT %fs:8

// A thread's row in WrapperStacks lies its offset away from the table's rows; after the top come
// these.
#define ROWS 0x4000
#define BUSY_CALLER 4
#define BUSY_STACK_LIMIT 8

// Registers32, above the row's address in the caller's stack or at the top of the wrapper's.
#define LEFT_SAVED 0
#define LEFT_EAX 4
#define LEFT_EFLAGS 8
#define LEFT_EDX 12
#define LEFT_ECX 16

// The top of a wrapper stack, with bit 0 set while it is busy.
#define IN_PLACE_ESP -4
#define PRIVATE_LEFT -28
#define PRIVATE_SAVED -40

    .macro KEEP_LEFT_REGISTERS
    pushl %ecx
    pushl %edx
    pushfl
    pushl %eax
    .endm

// EAX: the thread's row in WrapperStacks. Changes no flag.
    .macro FIND_STACK_SLOT
    movl TIB2, %eax
    movl (%eax), %eax
    movl WrapperStacks(, %eax, 4), %eax
    leal WrapperStacks + ROWS(%eax), %eax
    .endm

// Marks the stack in the row at EAX busy, for the caller's stack pointer in ESP, which it leaves
// in EDX too.
    .macro TAKE_STACK
    orl $1, (%eax)
    movl %esp, BUSY_CALLER(%eax)
    movl TIB_STACK_LIMIT, %edx
    movl %edx, BUSY_STACK_LIMIT(%eax)
    movl %esp, %edx
    .endm

// ECX: the top of the stack to run on, or 0 for the caller's; EAX: the row.
    .macro CLAIM_STACK
    movl %esp, %eax
    call ClaimWrapperStack
    movl %eax, %ecx
    FIND_STACK_SLOT
    .endm

    .macro ENTER removed
    KEEP_LEFT_REGISTERS
    FIND_STACK_SLOT
    movl (%eax), %ecx
    testl $1, %ecx
    jnz 6f
    jecxz 6f

    // On the wrapper's stack, with a copy of the caller's registers.
5:  TAKE_STACK
    movl %ecx, %esp
    subl $4, %esp               // IN_PLACE_ESP
    pushl 16(%edx)              // the row
    pushl 12(%edx)              // ECX
    pushl 8(%edx)               // EDX
    pushl 4(%edx)               // the flags
    pushl (%edx)                // EAX
    leal -20(%esp), %eax
    pushl %eax                  // the CallerSaved32 below
    pushl (%ebp)
    pushl %ebx
    pushl %esi
    pushl %edi
    leal 16(%esp), %eax
    pushl %eax
    pushl %ebp
    pushl -4(%ebp)
    call Wrap32
    addl $12, %esp

    // EAX is the result; the caller's EBX, ESI and EDI are back, and EBP is its frame. The caller's
    // EBP comes from here, for what lies above its stack pointer is the real entry's now.
    movl 16 + LEFT_ECX(%esp), %ecx
    movl 16 + LEFT_EDX(%esp), %edx
    pushl %eax
    FIND_STACK_SLOT
    andl $-2, (%eax)
    popl %eax
    pushl 16 + LEFT_EFLAGS(%esp)
    popfl
    leal 4(%ebp), %ebp
    xchgl %ebp, %esp
    movl 12(%ebp), %ebp
    ret $\removed

6:  CLAIM_STACK
    jecxz 1f
    jmp 5b

1:  pushl $0                    // no CallerSaved32
    movl %esp, %eax
    pushl %eax
    pushl %ebp
    pushl -4(%ebp)
    call Wrap32
    movl -8(%ebp), %ecx
    movl -12(%ebp), %edx
    pushl -16(%ebp)
    popfl
    leave
    ret $\removed
    .endm

    .text
    .globl Enter32
Enter32:
    ENTER 0

    .globl Enter32Removing4
Enter32Removing4:
    ENTER 4

// Returns to the row's instructions, which jump on, with every register and flag as it came.
    .globl LogEntryOnly32
LogEntryOnly32:
    pushfl
    pushal
    cld
    FIND_STACK_SLOT
    movl (%eax), %ecx
    testl $1, %ecx
    jnz 6f
    jecxz 6f
5:  TAKE_STACK
    movl %esp, %ebx
    movl %ecx, %esp
    pushl %ebp
    pushl -4(%ebp)
    call WrapEntryOnly32
    FIND_STACK_SLOT
    andl $-2, (%eax)
    movl %ebx, %esp
    popal
    popfl
    ret

6:  CLAIM_STACK
    jecxz 1f
    jmp 5b

1:  pushl %ebp
    pushl -4(%ebp)
    call WrapEntryOnly32
    addl $8, %esp
    popal
    popfl
    ret

// ULONG CallFlat(ULONG entry, const void* arguments, ULONG bytes, Registers32* left)
// The stack comes back through EBP, so the callee may remove any part of its arguments. The callee
// starts with the EAX, ECX, EDX and flags in `left`, and leaves its own there.
    .globl CallFlat
CallFlat:
    pushl %ebp
    movl %esp, %ebp
    movl 12(%ebp), %edx
    movl 16(%ebp), %ecx
    testl %ecx, %ecx
    jz 2f
1:  pushl -4(%edx,%ecx)
    subl $4, %ecx
    jnz 1b
2:  movl 20(%ebp), %edx
    pushl LEFT_EFLAGS(%edx)
    movl LEFT_EAX(%edx), %eax
    movl LEFT_ECX(%edx), %ecx
    movl LEFT_EDX(%edx), %edx
    popfl
    call *8(%ebp)
    pushfl
    pushl %edx
    movl 20(%ebp), %edx
    popl LEFT_EDX(%edx)
    popl LEFT_EFLAGS(%edx)
    movl %ecx, LEFT_ECX(%edx)
    movl %eax, LEFT_EAX(%edx)
    cld
    leave
    ret

// ULONG CallInPlace(ULONG entry, WrapperFrame* frame, Registers32* left)
// Calls the entry as the caller did, on the caller's stack at the caller's frame, with all the
// caller's registers. Of what lies below the caller's stack pointer, it changes only what the real
// entry changes, and the word below the return address if the entry does not; the frame is no
// longer a frame afterwards.
    .globl CallInPlace
CallInPlace:
    pushl %ebp
    movl %esp, %ebp
    pushl %ebx
    pushl %esi
    pushl %edi
    movl 12(%ebp), %edx
    pushl 4(%edx)               // -16: the caller's return address
    pushl 8(%edx)               // -20: the word above it, which a callee may remove
    pushl (%edx)                // -24: the caller's EBP
    FIND_STACK_SLOT
    movl (%eax), %eax
    movl %esp, IN_PLACE_ESP - 1(%eax)

    // The flags and EAX go where the callee's first pushes will cover them.
    movl 8(%ebp), %eax
    movl %eax, (%edx)           // for the CALL below
    movl 16(%ebp), %eax
    movl LEFT_EFLAGS(%eax), %ecx
    movl %ecx, -4(%edx)
    movl LEFT_EAX(%eax), %ecx
    movl %ecx, -8(%edx)
    movl LEFT_SAVED(%eax), %esi
    movl (%esi), %edi
    movl 8(%esi), %ebx
    movl 4(%esi), %esi
    movl LEFT_ECX(%eax), %ecx
    movl -24(%ebp), %ebp
    leal 8(%edx), %esp
    movl LEFT_EDX(%eax), %edx
    movl -16(%esp), %eax
    pushl -12(%esp)
    popfl
    call *-8(%esp)              // a true call, which the processor can predict the return of

// Nothing here may change a flag before they are kept.
ReturnInPlace:
    movl %eax, -4(%esp)
    FIND_STACK_SLOT
    movl (%eax), %eax
    movl IN_PLACE_ESP - 1(%eax), %eax
    xchgl %eax, %esp
    pushfl
    pushl -4(%eax)
    pushl %eax
    leal 36(%esp), %ebp         // the three pushes above and the six below CallInPlace's EBP
    movl 16(%ebp), %eax
    movl %ecx, LEFT_ECX(%eax)
    movl %edx, LEFT_EDX(%eax)
    popl %ecx                   // where the entry left the stack pointer
    popl LEFT_EAX(%eax)
    popl LEFT_EFLAGS(%eax)
    cld

    movl 12(%ebp), %edx
    movl -16(%ebp), %esi
    movl %esi, 4(%edx)
    leal 8(%edx), %esi
    cmpl %esi, %ecx
    je 1f
    movl -20(%ebp), %esi        // the entry removed the word above the return address too
    movl %esi, 8(%edx)
1:  movl LEFT_EAX(%eax), %eax
    leal -12(%ebp), %esp
    popl %edi
    popl %esi
    popl %ebx
    popl %ebp
    ret
