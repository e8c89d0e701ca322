// A 16-bit program that writes to the screen's cells, reads them back onto the TTY, and ends with
// the character of the first key as its exit code.

#include "tests/loader/programs/ne_file.inc"

#define AT(label) (label - Segment2)

    NE_FILE SCREEN16, 0x0202, stack=0x1000, heap=0x400
    MODULE DOSCALLS
    MODULE VIOCALLS
    MODULE KBDCALLS

    SEGMENT 1, CODE
Start:
    PUSH_FAR Text
    pushw $TextEnd - Text
    pushw $24                   // row
    pushw $70                   // column, so that the text wraps and is cut off
    PUSH_FAR Attribute
    pushw $0
    API VIOCALLS, 48            // VioWrtCharStrAtt

    PUSH_FAR Buffer
    PUSH_FAR Length
    pushw $24
    pushw $70
    pushw $0
    API VIOCALLS, 30            // VioReadCharStr

    PUSH_FAR Buffer
    pushw AT(Length)
    pushw $0
    API VIOCALLS, 19            // VioWrtTTY

    PUSH_FAR Key
    pushw $0                    // wait
    pushw $0
    API KBDCALLS, 4             // KbdCharIn

    pushw $1
    xor %ax, %ax
    mov AT(Key), %al
    push %ax
    API DOSCALLS, 5             // DosExit

    SEGMENT 2, DATA
Text:        .ascii "from 16-bit code"
TextEnd:
Attribute:   .byte 0x1F
Length:      .word BufferEnd - Buffer
Buffer:      .zero 32
BufferEnd:
Key:         .zero 10
