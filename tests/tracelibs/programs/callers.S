// Callers that note what a call does to their stack and their registers.
#include "tests/tracelibs/programs/expectation.h"

#define STACK_SIZE 0x800
#define PROBED_32 0x800
#define UNTOUCHED 0xA5

// ULONG ObserveCall32(PFN entry, const void* arguments, ULONG bytes, Registers32* after)
// The caller has CALLER_ECX and CALLER_EDX, and none of the arithmetic flags set, and notes how
// deep below its stack pointer the call wrote, and what it left in the word below the return
// address before the caller's own pushes cover it.
    .text
    .globl ObserveCall32
ObserveCall32:
    pushl %ebp
    movl %esp, %ebp
    pushl %ebx
    pushl %esi
    pushl %edi
    pushl $0                    // -16: the word below the return address
    movl 16(%ebp), %ecx
    movl 12(%ebp), %esi
    subl %ecx, %esp
    movl %esp, %edi
    rep movsb
    movl 20(%ebp), %eax
    movl %esp, (%eax)
    movl %esp, %edi
    subl $PROBED_32, %edi
    movl $PROBED_32, %ecx
    movb $UNTOUCHED, %al
    rep stosb
    movl $0x11111111, %ebx
    movl $0x22222222, %esi
    movl $0x33333333, %edi
    movl $CALLER_ECX, %ecx
    movl $CALLER_EDX, %edx
    pushl $CALLER_FLAGS
    popfl
    call *8(%ebp)
    movl %eax, -16(%ebp)
    movl 20(%ebp), %eax
    movl (%eax), %eax
    movl -8(%eax), %eax
    xchgl %eax, -16(%ebp)
    pushfl
    pushl %ecx
    movl 20(%ebp), %ecx
    popl 24(%ecx)
    popl 16(%ecx)
    movl %edx, 20(%ecx)
    subl %esp, (%ecx)
    negl (%ecx)
    movl %ebx, 4(%ecx)
    movl %esi, 8(%ecx)
    movl %edi, 12(%ecx)

    // How deep below the arguments the stack was written, the pushes here included.
    pushl %eax
    movl %ecx, %ebx
    movl -16(%ebp), %eax
    movl %eax, 32(%ebx)
    leal -16(%ebp), %edx
    subl 16(%ebp), %edx
    movl %edx, %edi
    subl $PROBED_32, %edi
    movl $PROBED_32, %ecx
    movb $UNTOUCHED, %al
    repe scasb
    movl $0, %eax
    je 1f
    movl %edx, %eax
    subl %edi, %eax
    incl %eax
1:  movl %eax, 28(%ebx)
    popl %eax
    leal -12(%ebp), %esp
    popl %edi
    popl %esi
    popl %ebx
    popl %ebp
    ret

// The 16-bit caller works on the block below, as CallerBlock16 in wrapper_calls.cpp declares it,
// and calls from a stack as small as a 16-bit program's may be.
#define ENTRY 0
#define BYTES 4
#define OUTER_STACK 6
#define AFTER 10
#define HIGH_HALVES 32
#define ARGUMENTS 44

    .macro HIGH_HALF long, word
    shrl $16, %\long
    movw %\word, %ss:slot
    .set slot, slot + 2
    .endm

    .section .text16, "ax"
    .code16
ObserveCall16:
    pushw %bp
    movw $selector.CallerBlock, %ax
    movw %ax, %ds
    movw %ax, %es
    movw %sp, OUTER_STACK
    movw %ss, OUTER_STACK + 2
    movw %ax, %ss
    movw $StackTop - CallerBlock, %sp
    movw BYTES, %cx
    subw %cx, %sp
    movw %sp, %di
    movw $ARGUMENTS, %si
    rep movsb
    // 16-bit code may keep values in the high halves, which a call is not to touch.
    movl $0x77770000, %eax
    movl $0x71711111, %ebx
    movl $0x72722222, %ecx
    movl $0x73733333, %edx
    movl $0x74744444, %esi
    movl $0x75755555, %edi
    movl $0x76766666, %ebp
    pushw $CALLER_FLAGS
    popfw
    lcallw *ENTRY
    .set slot, AFTER
    .irp register, ax, dx, cx, bx, si, di, bp, sp, ds, es
    movw %\register, %ss:slot
    .set slot, slot + 2
    .endr
    pushfw
    popw %ss:slot
    // Not EDX's: the base libraries' wrappers give it the selector of the caller's return address,
    // as the runtime's return stubs for 16-bit callers do.
    .set slot, HIGH_HALVES
    .irp pair, "eax,ax", "ecx,cx", "ebx,bx", "esi,si", "edi,di", "ebp,bp"
    HIGH_HALF \pair
    .endr
    lssw %ss:OUTER_STACK, %sp
    popw %bp
    lretw

    .section .data16, "aw"
    .globl CallerBlock
CallerBlock:
    .skip ARGUMENTS + ARGUMENT_LIMIT
    .skip 0x1000                // to find out by how much a call overruns the stack
    .skip STACK_SIZE
StackTop:

    .data
    .globl ObserveCall16Address
ObserveCall16Address:
    .long far16.ObserveCall16
