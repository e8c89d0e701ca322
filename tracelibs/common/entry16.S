// The ways into and out of a 16-bit wrapper. Each is reached from a row's call gate, in 32-bit
// code but still on the caller's 16:16 stack, with the row's address in EAX, the caller's EAX in
// EBP and the caller's EBP pushed.
//
// The wrapper builds this around EBP:
//
//         the caller's arguments
//         its far return address           -+
//         its ES and DS, EBX, EBP          -+ the EntryFrame16
//         its flags and EAX, until the wrapper has them
//         two bytes, where compiled code needs them to find the stack aligned
//
//         or, from here on, the thread's wrapper stack:
//     20  the caller's FS, which held anything; the wrapper has the information block's
//     16  1 on the wrapper stack, 0 on the caller's
//     12  the flat address of the EntryFrame16
//      8  the 16:16 address of the EntryFrame16
//      4  the address of the line above, where the runtime looks for it
//      0  zero, which ends the chain of frames
//     -8  the row, which the real entry may leave anything in EBX in place of
//    -12  1 if the library redirects returns (see Enter16Redirected), else 0
//    -56  the LeftRegisters16: the caller's at first, then what the real entry left, which is what
//         the caller gets back
//   -120  on the wrapper stack, what the wrapper's two halves share (Pending16 in wrapper.cpp)

#define CALLER_FS 20
#define ON_WRAPPER_STACK 16
#define ENTRY_FRAME 12
#define ENTRY_FRAME_SELECTOR 10
#define ENTRY_FRAME_OFFSET 8
#define ROW -8
#define REDIRECTS -12
#define LEFT -56
#define PENDING -120

// In the LeftRegisters16.
#define LEFT_EDI LEFT
#define LEFT_ESI LEFT + 4
#define LEFT_EBP LEFT + 8
#define LEFT_EBX LEFT + 16
#define LEFT_EDX LEFT + 20
#define LEFT_ECX LEFT + 24
#define LEFT_EAX LEFT + 28
#define LEFT_ES LEFT + 32
#define LEFT_DS LEFT + 36
#define LEFT_EFLAGS LEFT + 40

// In the EntryFrame16.
#define SAVED_ES 0
#define SAVED_DS 2
#define SAVED_EBX 4
#define SAVED_EBP 8
#define CALLER_RETURN 12

// In the thread's information block.
#define TIB_STACK_LIMIT 8
#define TIB_VERSION 16
#define TIB_SIZE 24
#define BLOCK_VERSION 20

// A thread's row in WrapperStacks lies its offset away from the table's rows; after the top come
// these.
#define ROWS 0x4000
#define BUSY_CALLER 4
#define BUSY_STACK_LIMIT 8

// EAX: the thread's row in WrapperStacks (wrapper_stacks.cpp). Changes no flag.
    .macro FIND_STACK_SLOT
    movl %fs:12, %eax
    movl (%eax), %eax
    movl WrapperStacks(, %eax, 4), %eax
    leal WrapperStacks + ROWS(%eax), %eax
    .endm

// Leaves the row in EBX, and the caller's CX and DX where they were. The wrapper runs on the
// thread's wrapper stack if it has one that is free, and on the flat alias of the caller's stack
// otherwise: a 16-bit program may have only 2 KB of stack, and finds below its stack pointer only
// the entry frame, where the system's gate would have left more. A thread that has no stack yet
// gets one first.
    .macro ENTER
    pushl %ebx
    pushw %ds
    pushw %es
    pushfl                      // below the EntryFrame16, until the wrapper has it
    pushl %ebp                  // the caller's EAX
    movw %ss, %bx
    shll $16, %ebx
    movw %sp, %bx
    addw $8, %bx

    movl %ebx, %ebp
    shrl $3, %ebp
    movw %bx, %bp
    movzwl %sp, %esp
    pushw $selector.FlatData
    pushl %ebp
    lss (%esp), %esp
    movl %ss, %ebp
    movl %ebp, %ds
    movl %ebp, %es
    cld

    movl %esp, %ebp
    subl $8, %esp               // the caller's flags and EAX
    pushl %eax
    pushl %ecx
    pushl %edx
    pushl %fs

    // 16-bit code may use FS for anything, and the wrapper needs the information block there.
    movw %fs, %ax
    lsll %eax, %ecx
    jnz 4f
    cmpl $TIB_SIZE - 1, %ecx
    jb 4f
    cmpl $BLOCK_VERSION, %fs:TIB_VERSION
    je 5f
4:  call LoadInformationBlock

5:  FIND_STACK_SLOT
    movl (%eax), %ecx
    testl $1, %ecx
    jnz 6f
    jecxz 6f
    // The caller is kept before the stack is marked busy and again after, as in entry32.S.
7:  movl %ebp, BUSY_CALLER(%eax)
    movl %fs:TIB_STACK_LIMIT, %edx
    movl %edx, BUSY_STACK_LIMIT(%eax)
    orl $1, (%eax)
    movl %ebp, BUSY_CALLER(%eax)
    movl %edx, BUSY_STACK_LIMIT(%eax)
    movl %ecx, %esp
    pushl -24(%ebp)
    pushl $1
    jmp 3f
6:  movl %ebp, %eax
    call ClaimWrapperStack
    movl %eax, %ecx
    FIND_STACK_SLOT
    jecxz 2f
    jmp 7b
2:  leal -24(%ebp), %esp
    andl $-4, %esp
    pushl -24(%ebp)
    pushl $0
3:  movl -12(%ebp), %eax
    movl -16(%ebp), %ecx
    movl -20(%ebp), %edx
    pushl %ebp
    pushl %ebx
    pushl %esp
    pushl $0
    movl %esp, %ebp
    movl %eax, %ebx

    leal LEFT(%ebp), %esp
    movl %ecx, LEFT_ECX(%ebp)
    movl %edx, LEFT_EDX(%ebp)
    movl %esi, LEFT_ESI(%ebp)
    movl %edi, LEFT_EDI(%ebp)
    movl ENTRY_FRAME(%ebp), %eax
    movl -4(%eax), %ecx
    movl %ecx, LEFT_EFLAGS(%ebp)
    movl -8(%eax), %ecx
    movl %ecx, LEFT_EAX(%ebp)
    movzwl SAVED_ES(%eax), %ecx
    movl %ecx, LEFT_ES(%ebp)
    movzwl SAVED_DS(%eax), %ecx
    movl %ecx, LEFT_DS(%ebp)
    movl SAVED_EBX(%eax), %ecx
    movl %ecx, LEFT_EBX(%ebp)
    movl SAVED_EBP(%eax), %ecx
    movl %ecx, LEFT_EBP(%ebp)
    movl LEFT_ECX(%ebp), %ecx
    .endm

// The call may have freed a segment that the caller still had in a register. VERR of a null
// selector takes as long as several segment loads, and a register that holds nothing holds one.
    .macro FORGET_IF_FREED selector
    cmpw $0, \selector(%ebx)
    je 1f
    verr \selector(%ebx)
    jz 1f
    movw $0, \selector(%ebx)
1:
    .endm

// A library that redirects returns gives its callers the selector of their own return address in
// EDX's high word, as the runtime's return stubs for 16-bit callers do. Its wrapper sets it itself
// and returns to the caller directly, which spares a far return and a segment load.
    .text
    .globl Enter16Redirected
Enter16Redirected:
    ENTER
    movl $1, REDIRECTS(%ebp)
    jmp 1f

    .globl Enter16
Enter16:
    ENTER
    movl $0, REDIRECTS(%ebp)
1:  movl %ebx, ROW(%ebp)
    cmpl $0, ON_WRAPPER_STACK(%ebp)
    jne CallFromWrapperStack
    pushl REDIRECTS(%ebp)
    pushl %ebp
    pushl %ebx
    call Wrap16

// There is no far return with a variable count, so what is popped on the way back moves over the
// arguments. Nothing below is allowed to change the flags after they are loaded.
//
// The wrapper stack is freed only once the caller's stack is back: a signal's handler runs below
// the stack pointer, and any API it calls would take a free wrapper stack from under both. So the
// word that frees it, and where it goes, wait on the stack until then; on the caller's stack they
// name a word of their own, which nothing reads.
Leave16:
    cmpl $0, ON_WRAPPER_STACK(%ebp)
    je 8f
    FIND_STACK_SLOT
    movl (%eax), %ecx
    andl $-2, %ecx
    jmp 9f
8:  xorl %ecx, %ecx
    leal -4(%esp), %eax
9:  pushl %ecx
    pushl %eax
// FS is mostly the caller's still: the information block, which is not freed while its thread runs.
    movl CALLER_FS(%ebp), %ecx
    movw %fs, %ax
    cmpw %ax, %cx
    je 2f
    testw %cx, %cx
    jz 3f
    verr %cx
    jz 3f
    xorl %ecx, %ecx
3:  movw %cx, %fs
2:
    movzbl (%ebx), %ecx
    movl ENTRY_FRAME(%ebp), %ebx
    movl CALLER_RETURN(%ebx), %eax
    movl %eax, CALLER_RETURN(%ebx,%ecx)
    cmpl $0, REDIRECTS(%ebp)
    je 4f
    movw LEFT_EDX(%ebp), %ax
    movl %eax, LEFT_EDX(%ebp)
4:  movl LEFT_EBP(%ebp), %eax
    movl %eax, SAVED_EBP(%ebx,%ecx)
    movl LEFT_EBX(%ebp), %eax
    movl %eax, SAVED_EBX(%ebx,%ecx)
    movl LEFT_DS(%ebp), %eax
    movw %ax, SAVED_DS(%ebx,%ecx)
    movl LEFT_ES(%ebp), %eax
    movw %ax, SAVED_ES(%ebx,%ecx)
    addl %ecx, %ebx
    FORGET_IF_FREED SAVED_DS
    FORGET_IF_FREED SAVED_ES

    addw ENTRY_FRAME_OFFSET(%ebp), %cx
    pushw ENTRY_FRAME_SELECTOR(%ebp)
    pushl %ecx
    movl LEFT_EAX(%ebp), %eax
    movl LEFT_ECX(%ebp), %ecx
    movl LEFT_EDX(%ebp), %edx
    movl LEFT_ESI(%ebp), %esi
    movl LEFT_EDI(%ebp), %edi
    movl 6(%esp), %ebx          // above the 16:16 stack pointer
    pushl LEFT_EFLAGS(%ebp)
    movl 14(%esp), %ebp
    popfl
    lss (%esp), %esp
    movl %ebp, (%ebx)
    popw %es
    popw %ds
    popl %ebx
    popl %ebp
    lretw

// Copies ECX bytes, a whole number of words, from \fromOffset(\fromBase) to \toOffset(\toBase).
// Uses ECX and SI. A string move costs more to start than moving the dozen bytes of a usual call.
    .macro COPY_ARGUMENTS fromOffset, fromBase, toOffset, toBase
    jecxz .Lcopied\@
.Lcopy\@:
    subl $2, %ecx
    movw \fromOffset(\fromBase, %ecx), %si
    movw %si, \toOffset(\toBase, %ecx)
    jnz .Lcopy\@
.Lcopied\@:
    .endm

// EAX: the thread's row in InPlace16 (wrapper_stacks.cpp). Needs DS flat and FS the block.
    .macro FIND_IN_PLACE
    movl %fs:12, %eax
    movl (%eax), %eax
    leal InPlace16(, %eax, 8), %eax
    .endm

// On the thread's wrapper stack the wrapper is in two halves, and the real entry is called between
// them from here, so that its return, after a system call, has no frame of compiled code to unwind:
// each of those returns would be mispredicted.
//
// The real entry is called where the caller called it, on the caller's stack with the caller's
// arguments, its return address replaced: a signal handler or a callback then runs where it would
// untraced. It starts with the caller's registers and flags, and with its DS and ES: a new thread
// inherits them. The caller's EntryFrame16 is spent afterwards, but for its return address; the
// arguments, which the way back writes over, are put back for the exit record. DS and ES are the
// flat selector here, which the way back loads anyway, so they are not saved: loading a segment
// register costs more than all the moves around it.
CallFromWrapperStack:
    leal PENDING(%ebp), %esp
    movl %esp, %eax
    pushl REDIRECTS(%ebp)
    pushl %eax
    pushl %ebp
    pushl %ebx
    call BeginCall16            // the real entry, or 0 for none
    addl $16, %esp
    testl %eax, %eax
    jnz 1f
    pushl %eax
    jmp EndCall

1:  movl ENTRY_FRAME(%ebp), %edx
    pushl CALLER_RETURN(%edx)
    movzbl (%ebx), %ecx
    subl %ecx, %esp
    COPY_ARGUMENTS 16, %edx, 0, %esp
    // The entry lies below the return address, where the far return takes it from.
    movl %eax, CALLER_RETURN - 4(%edx)
    movw $offset.RealReturn16, CALLER_RETURN(%edx)
    movw $selector.RealReturn16, CALLER_RETURN + 2(%edx)
    pushl %ebp
    FIND_IN_PLACE
    movl %esp, (%eax)
    movw %ss, 4(%eax)

    pushl SAVED_ES(%edx)        // ES at 6(%esp) and DS at 8(%esp) below
    movl ENTRY_FRAME_OFFSET(%ebp), %eax
    movzwl %ax, %ecx
    addl $CALLER_RETURN - 4, %ecx
    shrl $16, %eax
    pushw %ax
    pushl %ecx

    leal LEFT(%ebp), %eax
    movl LEFT_EDI - LEFT(%eax), %edi
    movl LEFT_ESI - LEFT(%eax), %esi
    movl LEFT_EBX - LEFT(%eax), %ebx
    movl LEFT_EDX - LEFT(%eax), %edx
    movl LEFT_ECX - LEFT(%eax), %ecx
    pushl LEFT_EFLAGS - LEFT(%eax)
    movl LEFT_EBP - LEFT(%eax), %ebp
    popfl
    movl LEFT_EAX - LEFT(%eax), %eax
    movw 6(%esp), %es
    movw 8(%esp), %ds
    lss (%esp), %esp
    lretw

// On the caller's stack, with what the entry left; nothing before PUSHF may change a flag.
RealReturn32:
    movzwl %sp, %esp
    pushfl
    pushl %eax
    pushl %edx
    pushl %ds
    pushw $selector.FlatData
    popw %ds
    movw %ss, %ax
    movzwl %ax, %edx
    shrl $3, %edx
    shll $16, %edx
    movw %sp, %dx               // the flat address of what was pushed: DS, EDX, EAX, the flags
    FIND_IN_PLACE
    lss (%eax), %esp
    xchgl %ebp, (%esp)
    popl LEFT_EBP(%ebp)
    movl %edi, LEFT_EDI(%ebp)
    movl %esi, LEFT_ESI(%ebp)
    movl %ebx, LEFT_EBX(%ebp)
    movl %ecx, LEFT_ECX(%ebp)
    movzwl (%edx), %ecx
    movl %ecx, LEFT_DS(%ebp)
    movl 4(%edx), %ecx
    movl %ecx, LEFT_EDX(%ebp)
    movl 8(%edx), %ecx
    movl %ecx, LEFT_EAX(%ebp)
    movl 12(%edx), %ecx
    movl %ecx, LEFT_EFLAGS(%ebp)
    movw %es, %cx
    movzwl %cx, %ecx
    movl %ecx, LEFT_ES(%ebp)
    leal 16(%edx), %ecx
    movl %ecx, LEFT + 12(%ebp)  // ESP
    cld

    movl %ss, %ecx
    movl %ecx, %es
    movl ROW(%ebp), %ebx
    movl ENTRY_FRAME(%ebp), %edx
    movzbl (%ebx), %ecx
    COPY_ARGUMENTS 0, %esp, 16, %edx
    movzbl (%ebx), %ecx
    addl %ecx, %esp
    popl CALLER_RETURN(%edx)

    movzwl LEFT_EAX(%ebp), %ecx
    movl LEFT_EDX(%ebp), %eax
    shll $16, %eax
    orl %ecx, %eax
    pushl %eax                  // DX:AX
EndCall:
    leal PENDING(%ebp), %eax
    pushl %eax
    call EndCall16
    jmp Leave16

// ULONG CallOnStack(ULONG (*function)(), ULONG stackTop)
    .globl CallOnStack
CallOnStack:
    pushl %ebp
    movl %esp, %ebp
    movl 12(%ebp), %esp
    call *8(%ebp)
    movl %ebp, %esp
    popl %ebp
    ret

    .section .text16, "ax"
    .code16
RealReturn16:
    ljmpl $selector.RealReturn32, $RealReturn32

    .data
FlatData:
    .long 0
