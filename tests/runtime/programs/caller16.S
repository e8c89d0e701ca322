// A 16-bit caller, and the least that a 16-bit wrapper must do to return through the runtime.

#define BeginRecord VARNOKRT.326
#define EndRecord VARNOKRT.4
#define LogEntry16 VARNOKRT.10
#define LogEntrySavedReturn16 VARNOKRT.16
#define LogStackDump16 VARNOKRT.306
#define PassReturnRecord16 VARNOKRT.322
#define RedirectReturn16 VARNOKRT.323

    .macro EXPECT value, register, fault
    cmpw \value, \register
    je 1f
    orw $\fault, %si
1:
    .endm

// USHORT Caller16(USHORT argumentBytes): a bit for each register that came back wrong.
    .section .text16, "ax"
    .code16
Caller16:
    pushw %bp
    movw %sp, %bp
    pushw %si
    pushw %di
    pushw %ds
    movw %sp, %di
    movw 6(%bp), %si
    movw %si, %cx
2:  jcxz 3f
    pushw %cx
    subw $2, %cx
    jmp 2b
3:  pushw %ss
    popw %ds
    movw $0x1234, %cx
    movw $0x5678, %dx
    movw $0x9ABC, %bx
    pushw %cs
    call Gate
ReturnPoint:
    xorw %si, %si
    EXPECT $0x4242, %ax, 1
    EXPECT $0x9ABC, %bx, 2
    EXPECT $0x1234, %cx, 4
    EXPECT $0x5678, %dx, 8
    EXPECT %di, %sp, 16
    movw %ds, %ax
    movw %ss, %bx
    EXPECT %ax, %bx, 32
    movw %si, %ax
    movw %di, %sp
    popw %ds
    popw %di
    popw %si
    popw %bp
    lretw $2

Gate:
    ljmpl $selector.Wrapper, $Wrapper

// SI holds the number of argument bytes.
    .text
    .code32
Wrapper:
    pushl %ebp                  // the EntryFrame16
    pushl %ebx
    pushw %ds
    pushw %es
    movw %ss, %bx
    shll $16, %ebx
    movw %sp, %bx
    movl %ebx, %ebp
    shrl $3, %ebp
    movw %bx, %bp
    movw $selector.Label, %ax
    movw %ax, %ds
    movw %ax, %es
    movw %ax, %ss
    movl %ebp, %esp

    pushl %ebx
    pushl %esp
    pushl $0
    movl %esp, %ebp
    subl $64, %esp              // the ReturnRecord16
    movw %si, (%esp)

    pushal
    call BeginRecord
    pushl $Label
    call LogEntry16
    call LogStackDump16
    popl %eax
    popal

    pushl %esp
    call RedirectReturn16
    pushl -64+6(%ebp)
    pushl $Label
    call LogEntrySavedReturn16
    call EndRecord
    addl $8, %esp
    call PassReturnRecord16

    movzwl %si, %ecx            // the return address moves over the arguments
    movl 24(%ebp), %eax
    movl %eax, 24(%ebp,%ecx)
    movw $0x4242, %ax
    pushw 10(%ebp)
    movzwl %bx, %ebx
    pushl %ebx
    lss (%esp), %esp
    popw %es
    popw %ds
    popl %ebx
    popl %ebp
    addw %cx, %sp
    lretw

    .data
    .globl Caller16Address, ReturnPointAddress
Caller16Address:
    .long far16.Caller16
ReturnPointAddress:
    .long far16.ReturnPoint
Label:
    .asciz "Dos16Test"
