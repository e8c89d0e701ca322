// The loop of WRITES16, in 16-bit code as a 16-bit program has it, so that each call is a plain far
// call of Dos16Write and nothing of the way between 32-bit and 16-bit code is measured with it.

    .data
    .globl WriteLoop16
WriteLoop16:
    .long far16.WriteLoop

    .section .data16, "aw"
Text:
    .ascii "0123456789abcdef"
Written:
    .word 0

// USHORT WriteLoop(ULONG calls, USHORT handle), which removes its arguments as 16-bit code does.
// Returns 0, or the return code of the first call that failed, or 0xFFFF if one wrote too little.
    .section .text16, "ax"
    .code16
// DS and ES are the data segment's, as in a 16-bit program.
WriteLoop:
    pushw %bp
    movw %sp, %bp
    pushw %ds
    pushw %es
    movw $selector.Text, %ax
    movw %ax, %ds
    movw %ax, %es
    xorw %ax, %ax
    cmpl $0, 6(%bp)
    je 2f
1:  pushw 10(%bp)
    pushw %ds
    pushw $offset.Text
    pushw $16
    pushw %ds
    pushw $offset.Written
    .byte 0x9A
    .long far16.DOSCALLS.138    // Dos16Write
    testw %ax, %ax
    jnz 2f
    movw $offset.Written, %bx
    cmpw $16, (%bx)
    jne 3f
    decl 6(%bp)
    jnz 1b
    jmp 2f
3:  movw $0xFFFF, %ax
2:  popw %es
    popw %ds
    popw %bp
    lretw $6
