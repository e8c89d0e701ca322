// The stubs through which 16-bit wrappers return, one for each even number of argument bytes.
//
// The wrapper's far return has popped the stub's address and the arguments, so SP is already where
// the caller expects it. EDX holds the 16:16 address of the ReturnRecord16, which lies deeper in
// the stack than anything stored here. AX is the result. The flags are the caller's to have, so no
// instruction that sets them runs between PUSHF and POPF.

        .set    CallerCx, 2
        .set    CallerDx, 4
        .set    CallerReturn, 6
        .set    MaximumArgumentBytes, 36
        .set    StubSize, 64

        .section .text16.conforming, "ax"
        .code16
        .globl  ReturnStubs16
ReturnStubs16:
        .set    bytes, 0
        .rept   MaximumArgumentBytes / 2 + 1
        .balign StubSize, 0xCC
        leaw    -(bytes + 4)(%esp), %sp
        pushfw
        pushw   %bp
        movw    %sp, %bp
        pushw   %ds
        pushw   %bx
        movw    %dx, %bx
        shrl    $16, %edx
        movw    %dx, %ds
        movl    CallerReturn(%bx), %edx
        movl    %edx, 4(%bp)
        movw    CallerCx(%bx), %cx
        movw    CallerDx(%bx), %dx
        popw    %bx
        popw    %ds
        popw    %bp
        popfw
        .if     bytes
        lretw   $bytes
        .else
        lretw
        .endif
        .set    bytes, bytes + 2
        .endr

        .section .note.GNU-stack, "", @progbits
