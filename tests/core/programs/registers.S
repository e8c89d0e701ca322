// Calls that CALLS.EXE cannot write in C++.

#define MARK(n) (0x11111111 * n)

    .data
    .globl CountChanges16, CountChangesThread16, Ids
CountChanges16:
    .long far16.CountChanges
CountChangesThread16:
    .long far16.CountChangesThread

    .section .data16, "aw"
Ids:                            // a PIDINFO
    .space 6
    .space 96
TinyStack:

.macro Expect operation, value, register
    \operation \value, \register
    je 1f
    incw %ax
1:
.endm

// Calls Dos16GetPID on a tiny stack. Returns its result plus the number of registers it changed.
    .section .text16, "ax"
    .code16
CountChanges:
    pushal
    pushw %fs
    movw %ss, %ax
    movw %sp, %bx
    movw $selector.Ids, %cx
    movw %cx, %ss
    movw $offset.TinyStack, %sp
    pushw %ax
    pushw %bx

    movw %cx, %ds
    movw %cx, %gs
    pushw $0
    popw %es
    pushw $0
    popw %fs
    movl $MARK(1), %eax
    movl $MARK(2), %ebx
    movl $MARK(3), %ecx
    movl $MARK(4), %edx
    movl $MARK(5), %esi
    movl $MARK(6), %edi
    movl $MARK(7), %ebp
    pushw %ds
    pushw $offset.Ids
    .byte 0x9A
    .long far16.DOSCALLS.94

    Expect cmpl, $MARK(1)&0xFFFF0000, %eax
    Expect cmpl, $MARK(2), %ebx
    Expect cmpl, $MARK(3), %ecx
    Expect cmpl, $MARK(4), %edx
    Expect cmpl, $MARK(5), %esi
    Expect cmpl, $MARK(6), %edi
    Expect cmpl, $MARK(7), %ebp
    movw %ss, %cx
    movw %ds, %bx
    Expect cmpw, %cx, %bx
    movw %gs, %bx
    Expect cmpw, %cx, %bx
    movw %es, %bx
    Expect cmpw, $0, %bx

    movw %sp, %bp               // finds the old stack only if the arguments are gone
    lssw (%bp), %sp
    popw %fs
    movw %sp, %bp
    movw %ax, 28(%bp)
    popal
    xorw %dx, %dx
    lretw

// A thread as 16-bit runtimes start them: it finds what it is to do at the top of its stack, here
// the far address of a word for the result of CountChanges.
CountChangesThread:
    lcallw $selector.CountChanges, $offset.CountChanges
    movw %sp, %bp
    ldsw (%bp), %bx
    movw %ax, (%bx)
    pushw $0                    // EXIT_THREAD
    pushw $0
    .byte 0x9A
    .long far16.DOSCALLS.5      // Dos16Exit

// ULONG UnwindAndContinue(EXCEPTIONREGISTRATIONRECORD*): 1 if it continued at the given address.
    .text
    .code32
    .globl UnwindAndContinue
UnwindAndContinue:
    pushl $0
    pushl $1f
    pushl 12(%esp)
    call DOSCALLS.357
    xorl %eax, %eax
    jmp 2f
1:  movl $1, %eax
2:  addl $12, %esp
    ret
