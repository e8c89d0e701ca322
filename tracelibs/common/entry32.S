// The ways into and out of a 32-bit wrapper. Each is reached from a row's own few instructions,
// which have made a standard frame and pushed the row's address.
//
// The wrapper works on a stack of its own, one for each thread (wrapper_stacks.cpp), and makes the
// real call on the caller's stack, from where the caller made it and with the caller's registers:
// below its stack pointer the caller then finds what the real entry left there, and not the
// wrapper's frames. A thread that has no stack yet gets one first; one whose stack is busy, as when
// a handler calls an API in the middle of a traced call, runs the wrapper on the caller's stack.
//
// On its own stack the wrapper is two halves in C++, the entry record and the exit record, and the
// real call is made from here between them. Its return is the first after the system call that the
// real entry is likely to make, and the kernel leaves the processor nothing to predict the returns
// after that by: each return to a frame older than the system call costs a misprediction, and so
// none of the wrapper's frames is older than the real call.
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

// Registers32, above the row's address in the caller's stack or at the bottom of an InPlaceCall32.
#define LEFT_EAX 0
#define LEFT_EFLAGS 4
#define LEFT_EDX 8
#define LEFT_ECX 12
#define LEFT_ROW 16

// The rest of an InPlaceCall32, at the top of the wrapper stack.
#define SAVED_EDI 20
#define SAVED_ESI 24
#define SAVED_EBX 28
#define SAVED_EBP 32
#define IN_PLACE_FRAME 36
#define IN_PLACE_ROW 40
#define IN_PLACE_RETURN 44
#define IN_PLACE_SIZE 76

    .macro KEEP_LEFT_REGISTERS
    pushl %ecx
    pushl %edx
    pushfl
    pushl %eax
    .endm

// \to: the thread's row in WrapperStacks. Changes no flag.
    .macro FIND_STACK_SLOT to=%eax
    movl TIB2, \to
    movl (\to), \to
    movl WrapperStacks(, \to, 4), \to
    leal WrapperStacks + ROWS(\to), \to
    .endm

// Marks the stack in the row at EAX busy, for the caller's stack pointer in ESP, which it leaves
// in EDX too. A signal's handler that calls an API tells by the caller kept here whether it
// interrupted this call or one that never came back (ClaimWrapperStack), so that is kept before the
// stack is marked; and again after, as a handler's call just before takes the stack for itself.
    .macro TAKE_STACK
    movl %esp, BUSY_CALLER(%eax)
    movl TIB_STACK_LIMIT, %edx
    movl %edx, BUSY_STACK_LIMIT(%eax)
    orl $1, (%eax)
    movl %esp, BUSY_CALLER(%eax)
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
    testl %ecx, %ecx
    jz 6f

    // On the wrapper's stack, with a copy of the caller's registers. EBX, ESI and EDI stay the
    // caller's up to the real call, since BeginCall32 keeps them.
5:  TAKE_STACK
    leal -IN_PLACE_SIZE(%ecx), %esp
    movl %eax, IN_PLACE_ROW(%esp)
    .irp offset, LEFT_EAX, LEFT_EFLAGS, LEFT_EDX, LEFT_ECX, LEFT_ROW
    movl \offset(%edx), %eax
    movl %eax, \offset(%esp)
    .endr
    movl %edi, SAVED_EDI(%esp)
    movl %esi, SAVED_ESI(%esp)
    movl %ebx, SAVED_EBX(%esp)
    movl (%ebp), %eax
    movl %eax, SAVED_EBP(%esp)
    movl 4(%ebp), %eax
    movl %eax, IN_PLACE_RETURN(%esp)
    movl %ebp, IN_PLACE_FRAME(%esp)
    movl %esp, %eax
    call BeginCall32
    testl %eax, %eax
    jz 3f

    // The real call, as the caller made it, on the caller's stack at the caller's frame (EBP) and
    // with all the caller's registers. Of what lies below the caller's stack pointer it changes
    // only what the real entry changes, and the word below the return address if the entry does
    // not. The flags and EAX go where the callee's first pushes will cover them.
    movl %eax, (%ebp)           // for the CALL below
    movl LEFT_EFLAGS(%esp), %eax
    movl %eax, -4(%ebp)
    movl LEFT_EAX(%esp), %eax
    movl %eax, -8(%ebp)
    movl LEFT_ECX(%esp), %ecx
    movl LEFT_EDX(%esp), %edx
    leal 8(%ebp), %eax
    movl SAVED_EBP(%esp), %ebp
    movl %eax, %esp
    movl -16(%esp), %eax
    pushl -12(%esp)
    popfl
    call *-8(%esp)              // a true call, which the processor can predict the return of

    // Back at the top of the wrapper stack, with what the entry left. EBX, ESI, EDI and EBP get
    // the caller's back below, and meanwhile serve here. Nothing may change a flag before they
    // are kept.
    FIND_STACK_SLOT %ebx
    movl (%ebx), %esp
    leal -1 - IN_PLACE_SIZE(%esp), %esp
    pushfl
    popl LEFT_EFLAGS(%esp)
    movl %eax, LEFT_EAX(%esp)
    movl %ecx, LEFT_ECX(%esp)
    movl %edx, LEFT_EDX(%esp)
    cld
    movl IN_PLACE_FRAME(%esp), %eax
    movl IN_PLACE_RETURN(%esp), %ecx
    movl %ecx, 4(%eax)

3:  movl %esp, %eax
    call EndCall32

    // Once the stack is free, a signal's handler may call an API and so take it, and the handler
    // itself runs below the stack pointer: so the wrapper stack is left first, with the three
    // words that the registers freeing it need put on the caller's stack, below its frame where
    // the entry's locals were and above the stack pointer, where no handler writes.
    movl LEFT_ECX(%esp), %ecx
    movl LEFT_EDX(%esp), %edx
    movl SAVED_EDI(%esp), %edi
    movl SAVED_ESI(%esp), %esi
    movl SAVED_EBX(%esp), %ebx
    movl IN_PLACE_FRAME(%esp), %ebp
    movl SAVED_EBP(%esp), %eax
    movl %eax, -4(%ebp)
    movl LEFT_EAX(%esp), %eax
    movl %eax, -8(%ebp)
    movl LEFT_EFLAGS(%esp), %eax
    movl %eax, -12(%ebp)
    movl IN_PLACE_ROW(%esp), %eax
    leal -12(%ebp), %esp
    andl $-2, (%eax)
    popfl
    popl %eax
    popl %ebp
    leal 4(%esp), %esp
    ret $\removed

6:  CLAIM_STACK
    jecxz 1f
    jmp 5b

    // On the caller's stack. EAX is the result, and the caller's EBX, ESI and EDI are back.
1:  movl %esp, %eax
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
    // Off the wrapper stack before it is freed, as in Enter32.
    movl %ebx, %esp
    FIND_STACK_SLOT
    andl $-2, (%eax)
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
