// A library in a system library's place, with an entry for each of its wrappers. The expected call
// is counted and gets the chosen result. Any other fails, unless the tracer itself depends on it.
#include "tests/tracelibs/programs/expectation.h"

    .macro EXPORT ordinal, symbol
    .section .definition
    .ascii "EXPORT \ordinal \symbol\n"
    .endm

// A stand-in for an older system leaves out the entries that LACKING lists.
    .macro CHECK_LACKING ordinal
    isLacking = 0
#ifdef LACKING
    .irp lacking, LACKING
    .if \ordinal == \lacking
    isLacking = 1
    .endif
    .endr
#endif
    .endm

    .macro STAND_IN32 ordinal, removed
    CHECK_LACKING \ordinal
    .if !isLacking
    EXPORT \ordinal, Entry\ordinal
    .text
    .code32
Entry\ordinal:
    movl $\ordinal, %eax
    call Match32
#if defined FOR_DOSCALLS
    jne DOSCALL1.\ordinal
#elif defined FOR_PMSHAPI
    .if \ordinal == 115
    jne QueryOption
    .endif
#endif
    call LeaveMarks32
    movl $LEFT_BELOW_RETURN, -4(%esp)
    ret $\removed
    .endif
    .endm

    .macro STAND_IN16 ordinal, removed
    CHECK_LACKING \ordinal
    .if !isLacking
    EXPORT \ordinal, Entry\ordinal
    .section .text16, "ax"
    .code16
Entry\ordinal:
    movw $\ordinal, %ax
    call Match16
#if defined FOR_DOSCALLS
    je 1f
    .byte 0xEA                  // a far jump
    .long far16.DOSCALL1.\ordinal
#endif
1:  call LeaveMarks16
    lretw $\removed
    .endif
    .endm

#define SIGNATURE(library, ordinal, form, argumentBytes, removedBytes, failure, name, label)       \
    STAND_IN##form ordinal, removedBytes
#include SIGNATURES

// Both take the ordinal, and set ZF and give the chosen result if this is the expected call.

    .text
    .code32
Match32:
    movl $0, GivenCallers
    cmpl $CALLER_ECX, %ecx
    jne 2f
    cmpl $CALLER_EDX, %edx
    jne 2f
    movl $1, GivenCallers
2:  cmpl Expectation + EXPECTED_ORDINAL, %eax
    jne 1f
    pushl %esi
    pushl %edi
    leal 16(%esp), %esi
    movl $Expectation + EXPECTED_ARGUMENTS, %edi
    movl Expectation + EXPECTED_SIZE, %ecx
    repe cmpsb
    popl %edi
    popl %esi
    jne 1f
    incl Expectation + EXPECTED_CALLS
    movl GivenCallers, %ecx
    addl %ecx, Expectation + EXPECTED_GIVEN_CALLERS
    movl Expectation + EXPECTED_RESULT, %eax
    cmpl %eax, %eax
    ret
1:  movl $1, %eax
    ret

LeaveMarks32:
    movl $LEFT_ECX, %ecx
    movl $LEFT_EDX, %edx
    pushl $LEFT_FLAGS
    popfl
    ret

    EXPORT EXPECTATION_ORDINAL, FindExpectation
    .text
FindExpectation:
    movl $Expectation, %eax
    ret

    .section .text16, "ax"
    .code16
LeaveMarks16:
    movw $LEFT_CX, %cx
    movw $LEFT_BX, %bx
    movw $LEFT_SI, %si
    movw $LEFT_DI, %di
    pushw $LEFT_FLAGS
    popfw
    ret

Match16:
    pushw %es
    pushw %si
    pushw %di
    pushw %cx
    movw $selector.Expectation, %si
    movw %si, %es
    cmpw %es:EXPECTED_ORDINAL, %ax
    movw $1, %ax
    jne 1f
    movw %sp, %si
    addw $14, %si
    movw $EXPECTED_ARGUMENTS, %di
    movw %es:EXPECTED_SIZE, %cx
    cmpw %cx, %cx
    repe cmpsb %es:(%di), %ss:(%si)
    jne 1f
    incw %es:EXPECTED_CALLS
    movw %es:EXPECTED_RESULT, %ax
    movw %es:EXPECTED_RESULT + 2, %dx
    popw %cx
    xorw %cx, %cx
    pushw %cx
1:  popw %cx
    popw %di
    popw %si
    popw %es
    ret

    .data
GivenCallers:
    .long 0

    .section .data16, "aw"
Expectation:
    .skip EXPECTED_GIVEN_CALLERS + 4

#if defined FOR_DOSCALLS
// The tracer itself turns 16:16 pointers with global selectors into flat ones by this, which has
// no wrapper, since it takes its argument in a register.
    EXPORT 426, SelToFlat
    .text
    .code32
SelToFlat:
    jmp DOSCALL1.426
#endif
