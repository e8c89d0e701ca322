// The 16-bit code of ENDING.EXE.

    .data
    .globl Fault16, Spin16, ExitOnSignal16, ExitWithArgument16, ExitRoutine16
Fault16:        .long far16.Fault
Spin16:         .long far16.Spin
ExitOnSignal16: .long far16.ExitOnSignal
ExitWithArgument16: .long far16.ExitWithArgument
ExitRoutine16:  .long far16.ExitRoutine

    .section .data16, "aw"
Text:
    .ascii "16-bit\r\n"
TextEnd:

    .section .text16, "ax"
    .code16

Fault:
    xorw %ax, %ax
    movw %ax, %gs
    divw %ax

Spin:
    xorw %ax, %ax
    movw %ax, %gs
    movw %ax, %fs
1:  jmp 1b

// Ends the process with 40 plus the number of the signal.
ExitOnSignal:
    movw %sp, %bp
    movw 4(%bp), %ax
    addw $40, %ax
    pushw $1
    pushw %ax
    .byte 0x9A
    .long far16.DOSCALLS.5      // Dos16Exit

// Ends the process with the argument of the signal.
ExitWithArgument:
    movw %sp, %bp
    pushw $1
    pushw 6(%bp)
    .byte 0x9A
    .long far16.DOSCALLS.5      // Dos16Exit

ExitRoutine:
    pushw $selector.Text
    pushw $offset.Text
    pushw $TextEnd - Text
    pushw $0
    .byte 0x9A
    .long far16.VIOCALLS.19     // Vio16WrtTTY
    pushw $3
    pushl $0
    .byte 0x9A
    .long far16.DOSCALLS.7      // Dos16ExitList
