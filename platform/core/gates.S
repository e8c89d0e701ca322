// The ways between guest code and the layer. gates.h describes the structures.
//
// A signal may come between any two instructions, and trusts IS_IN_LAYER: it is set before the
// guest stack is left, and cleared only after it is back.

#include <asm/unistd.h>

#define IS_IN_LAYER %gs:Gate@ntpoff
#define IS_ATTENTION_DUE %gs:Gate@ntpoff + 4
#define LAYER_STACK %gs:Gate@ntpoff + 8
#define GUEST_STACK %gs:Gate@ntpoff + 12

#define FRAME_ENTRY 32
#define TILE_COUNT 8192

// Sets ZF unless GS is the selector of a host thread's local storage. Uses EAX.
.macro TestHostGs
    movl %gs, %eax
    movzwl %ax, %eax
    shrl $3, %eax
    cmpl $0, %cs:HostThreadOfTile(, %eax, 4)
.endm

// Needs no stack and trusts no segment register but CS. Uses EAX, ECX and EDI.
.macro LoadLayerSegments
    movw %cs:LayerDataSelector, %ax
    movl %eax, %ds
    movl %eax, %es
    cld
    TestHostGs
    jnz .Lloaded\@
    movl $__NR_gettid, %eax
    int $0x80
    movl $HostThreadOfTile, %edi
    movl $TILE_COUNT, %ecx
    repne scasl
    jne .Lloaded\@
    subl $HostThreadOfTile + 4, %edi
    leal 7(%edi, %edi), %eax
    movl %eax, %gs
.Lloaded\@:
.endm

// Calls the server of the CallerFrame at EBX, on the layer's stack. SS is flat.
.macro Serve
    movl LAYER_STACK, %esp
    movl %ebx, GUEST_STACK
    movl FRAME_ENTRY(%ebx), %ecx
    movl %ebx, %eax
    call *(%ecx)
.endm

.macro AttendIfDue
    cmpl $0, IS_ATTENTION_DUE
    je .Lattended\@
    ud2
.Lattended\@:
.endm

.macro LeaveLayer
    movl $0, IS_IN_LAYER
    AttendIfDue
.endm

.macro Function name
    .globl \name
    .type \name, @function
\name:
.endm

    .text
    .balign 1024                // the emulator chains jumps only within a page
    .globl GatesStart, GatesEnd, ResumeTrap
GatesStart:

// Loading a segment register is slow, and hardly any caller makes it necessary.
Function Gate32
    pushal
    movl %esp, %ebx
    movl %ss, %edx
    movl %ds, %eax
    movl %es, %ecx
    xorl %edx, %eax
    xorl %edx, %ecx
    orw %cx, %ax
    jnz 2f
    TestHostGs
    jz 2f
    cld
    movl $1, IS_IN_LAYER
    Serve
    movl %ebx, %esp
    LeaveLayer
1:  popal
    addl $4, %esp
    ret

2:  pushl %ds
    pushl %es
    pushl %gs
    LoadLayerSegments
    movl $1, IS_IN_LAYER
    Serve
    leal -12(%ebx), %esp
    LeaveLayer
    popl %gs
    popl %es
    popl %ds
    jmp 1b

// Takes 48 bytes of the 16-bit stack. The caller's flags go where POPAL skips ESP, so that an entry
// can see them without the gate taking more of that stack.
Function Gate16
    pushal
    pushfl
    movzwl %sp, %ebp
    popl %ss:16(%ebp)
    movl %ss, %esi
    movzwl %si, %ebx
    shrl $3, %ebx
    shll $16, %ebx
    movw %sp, %bx
    pushl %ds
    pushl %es
    pushl %gs
    movzwl %sp, %ebp
    LoadLayerSegments
    movl $1, IS_IN_LAYER
    movw LayerDataSelector, %ss
    Serve
    movl %esi, %ss
    movl %ebp, %esp
    LeaveLayer
    movl %gs, %eax              // a load costs more than the comparison, and GS is rarely changed
    cmpw %ax, (%esp)
    je 1f
    movw (%esp), %gs
1:  popl %eax
    popl %es
    popl %ds
    popal
    popw %sp
    lretw

Function SwitchToGuest
    pushl %ebp
    pushl %ebx
    pushl %esi
    pushl %edi
    subl $12, %esp              // entries find the stack aligned to 16 bytes
    movl %esp, LAYER_STACK
    lss 32(%esp), %esp
    LeaveLayer
    popal
    popl %es
    popl %ds
    popfl
    lretl

Function ReturnFromGuest16
    shll $16, %edx
    movzwl %ax, %eax
    orl %edx, %eax
Function ReturnFromGuest32
    movl %eax, %edx
    LoadLayerSegments
    movl $1, IS_IN_LAYER
    movw LayerDataSelector, %ss
    movl LAYER_STACK, %esp
    movl %edx, %eax
    addl $12, %esp
    popl %edi
    popl %esi
    popl %ebx
    popl %ebp
    ret

Function AskForAttention
    ud2
    ret

Function ResumeContext
ResumeTrap:
    ud2
GatesEnd:

// The return from the signal puts every register back.
Function HostSignalGate
    LoadLayerSegments
    jmp OnHostSignal

// The values that the dispatch needs after a handler returns stay in this frame, above the
// handler's arguments: compilers disagree on which registers a callee keeps, and some handlers
// return with the direction flag set, with segment registers of their own, or without their
// arguments. The word above the arguments holds its own address plus 4, which tells which.
Function CallExceptionHandler
    pushl %ebp
    pushl %ebx
    pushl %esi
    pushl %edi
    pushl %ds
    pushl %es
    pushl %fs
    pushl %gs
    pushl %esp
    pushl 56(%esp)              // the arguments, last first
    pushl 56(%esp)
    pushl 56(%esp)
    pushl 56(%esp)
    call *56(%esp)
    leal 20(%esp), %ecx
    cmpl %ecx, 16(%esp)
    je 1f
    subl $16, %esp              // the handler took its arguments
1:  addl $20, %esp
    popl %gs
    popl %fs
    popl %es
    popl %ds
    popl %edi
    popl %esi
    popl %ebx
    popl %ebp
    cld
    ret

    .section .note.GNU-stack, "", @progbits
