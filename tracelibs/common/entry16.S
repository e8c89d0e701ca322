// The ways into and out of a 16-bit wrapper. Each is reached from a row's call gate, in 32-bit
// code but still on the caller's 16:16 stack, with the row's address in EAX.
//
// The caller's registers are saved on that same stack:
//
//         the caller's arguments
//         its far return address           -+
//         its ES and DS, EBX, EBP          -+ the EntryFrame16
//
// The wrapper then runs on the thread's stack apart (wrapper_stack.cpp), or on the flat alias of
// the caller's when it has none, and builds this around EBP:
//
//         two bytes, where compiled code needs them to find the stack aligned
//     16  the caller's FS, which held anything; the wrapper has the information block's
//     12  the flat address of the EntryFrame16
//      8  the 16:16 address of the EntryFrame16
//      4  the address of the line above, where the runtime looks for it
//      0  zero, which ends the chain of frames
//    -12  the ReturnRecord16, if the return is redirected

#define CALLER_FS 16
#define ENTRY_FRAME 12
#define ENTRY_FRAME_SELECTOR 10
#define ENTRY_FRAME_OFFSET 8
#define RECORD -12

// In the EntryFrame16.
#define SAVED_ES 0
#define SAVED_DS 2
#define CALLER_RETURN 12

#define RedirectReturn16 VARNOKRT.323
#define PassReturnRecord16 VARNOKRT.322

// Leaves the row in EBX. CX and DX are still the caller's afterwards.
    .macro ENTER
    pushl %ebp
    pushl %ebx
    pushw %ds
    pushw %es
    movw %ss, %bx
    shll $16, %ebx
    movw %sp, %bx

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
    pushl %eax
    pushl %ecx
    pushl %edx
    pushl %fs
    movl %ebp, %eax
    call StackForWrapper16
    cmpl %ebp, %eax
    jne 1f
    leal -16(%ebp), %eax        // staying, below what was pushed
1:  movl %eax, %esp
    andl $-4, %esp
    pushl -16(%ebp)
    pushl %ebp
    pushl %ebx
    pushl %esp
    pushl $0
    movl -4(%ebp), %ebx
    movl -8(%ebp), %ecx
    movl -12(%ebp), %edx
    movl %esp, %ebp
    .endm

// The call may have freed a segment that the caller still had in a register.
    .macro FORGET_IF_FREED selector
    verr \selector(%ebx)
    jz 1f
    movw $0, \selector(%ebx)
1:
    .endm

    .text
    .globl Enter16Redirected
Enter16Redirected:
    ENTER
    leal RECORD(%ebp), %esp
    movzbl (%ebx), %eax         // Row::argumentBytes
    movw %ax, (%esp)
    pushl %esp
    call RedirectReturn16

    leal RECORD(%ebp), %eax
    pushl %eax
    pushl %ebp
    pushl %ebx
    call Wrap16

    pushl %eax
    leal RECORD(%ebp), %eax
    pushl %eax
    call PassReturnRecord16     // from here on EDX belongs to the return stub
    movl 4(%esp), %eax
    jmp Leave16

    .globl Enter16
Enter16:
    ENTER
    pushl $0
    pushl %ebp
    pushl %ebx
    call Wrap16
    movl %eax, %edx
    shrl $16, %edx

// There is no far return with a variable count, so the return address moves over the arguments.
Leave16:
    movl CALLER_FS(%ebp), %ecx
    verr %cx
    jz 1f
    xorl %ecx, %ecx
1:  movw %cx, %fs
    movzbl (%ebx), %ecx
    movl ENTRY_FRAME(%ebp), %ebx
    pushl CALLER_RETURN(%ebx)
    popl CALLER_RETURN(%ebx,%ecx)
    FORGET_IF_FREED SAVED_DS
    FORGET_IF_FREED SAVED_ES

    pushw ENTRY_FRAME_SELECTOR(%ebp)
    movzwl ENTRY_FRAME_OFFSET(%ebp), %ebx
    pushl %ebx
    lss (%esp), %esp
    popw %es
    popw %ds
    popl %ebx
    popl %ebp
    addw %cx, %sp
    lretw

// ULONG CallReal16(Pointer16 entry, const void* arguments, ULONG bytes, ULONG segments,
//                  ULONG callerStack, WrapperStack* own)
//
// Calls the real entry on the caller's stack, just below its EntryFrame16 at `callerStack`, as if
// the caller had called it: a signal handler or a callback then runs where it would untraced.
#define OWN_CURRENT 0
#define OWN_CALLER 4

    .globl CallReal16
CallReal16:
    pushl %ebp
    movl %esp, %ebp
    pushl %ebx
    pushl %esi
    pushl %edi
    pushl %ds
    pushl %es
    movl 28(%ebp), %ebx
    pushl OWN_CURRENT(%ebx)
    pushl OWN_CALLER(%ebx)
    movl %esp, OWN_CURRENT(%ebx) // a wrapper that a callback enters starts below this
    movl 24(%ebp), %edi
    movl %edi, OWN_CALLER(%ebx)

    // Below the EntryFrame16: SS:ESP to come back to, the arguments, this return address and the
    // entry, which the far return takes.
    subl $8, %edi
    movl %esp, (%edi)
    movw %ss, 4(%edi)
    movl 16(%ebp), %ecx
    subl %ecx, %edi
    movl 12(%ebp), %esi
    pushl %edi
    rep movsb
    popl %edi
    subl $8, %edi
    movl 8(%ebp), %eax
    movl %eax, (%edi)
    movw $offset.RealReturn16, 4(%edi)
    movw $selector.RealReturn16, 6(%edi)

    movl %edi, %eax
    shrl $13, %eax
    orb $7, %al
    movzwl %di, %ecx
    pushl %eax
    pushl %ecx
    movw 20(%ebp), %es
    movw 22(%ebp), %ds
    lss (%esp), %esp
    lretw

RealReturn32:
    movzwl %sp, %esp
    lss (%esp), %esp
    shll $16, %edx
    movzwl %ax, %eax
    orl %edx, %eax
    movl %ss, %ecx
    movl %ecx, %ds
    leal 28(%esp), %ebp
    movl 28(%ebp), %ebx
    popl OWN_CALLER(%ebx)
    popl OWN_CURRENT(%ebx)
    popl %es
    popl %ds
    popl %edi
    popl %esi
    popl %ebx
    popl %ebp
    ret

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
