// An ordinary 16-bit console program. It greets, prints its arguments, writes NEPROG.TXT and prints
// what it reads back from there. Its exit code is that of the first call that fails, or 0.

#include "tests/loader/programs/ne_file.inc"

#define AT(label) (label - Segment2)

.macro CHECKED module, ordinal
    API \module, \ordinal
    test %ax, %ax
    jnz Finish
.endm

    NE_FILE NEPROG, 0x0202, stack=0x1000, heap=0x400
    MODULE DOSCALLS
    MODULE VIOCALLS
    MODULE MSG

    SEGMENT 1, CODE
Start:
    mov %ax, AT(Environment)
    mov %bx, %di

    PUSH_FAR Greeting
    pushw $GreetingEnd - Greeting
    pushw $0
    CHECKED VIOCALLS, 19        // VioWrtTTY

    mov AT(Environment), %es
    xor %al, %al
    mov $-1, %cx
    repne scasb                 // past the program's name
    mov %di, %si
    repne scasb
    sub %si, %di
    dec %di
    pushw $1
    push %di
    push %es
    push %si
    CHECKED MSG, 1              // DosPutMessage

    PUSH_FAR FileName
    PUSH_FAR Handle
    PUSH_FAR Count
    pushl $0
    pushw $0
    pushw $0x12                 // create or replace
    pushw $0x42                 // read and write, deny none
    pushl $0
    CHECKED DOSCALLS, 70        // DosOpen

    pushw AT(Handle)
    PUSH_FAR Text
    pushw $TextEnd - Text
    PUSH_FAR Count
    CHECKED DOSCALLS, 138       // DosWrite

    pushw AT(Handle)
    pushl $0
    pushw $0
    PUSH_FAR Position
    CHECKED DOSCALLS, 58        // DosChgFilePtr

    pushw AT(Handle)
    PUSH_FAR Buffer
    pushw $BufferEnd - Buffer
    PUSH_FAR Count
    CHECKED DOSCALLS, 137       // DosRead

    pushw AT(Handle)
    CHECKED DOSCALLS, 59        // DosClose

    pushw $1
    PUSH_FAR Buffer
    pushw AT(Count)
    PUSH_FAR Count
    CHECKED DOSCALLS, 138       // DosWrite

Finish:
    pushw $1
    push %ax
    API DOSCALLS, 5             // DosExit

    SEGMENT 2, DATA
Environment: .word 0
Handle:      .word 0
Count:       .word 0
Position:    .long 0
FileName:    .asciz "NEPROG.TXT"
Greeting:    .ascii "Arguments: "
GreetingEnd:
Text:        .ascii "\r\nFrom the file\r\n"
TextEnd:
Buffer:      .zero 32
BufferEnd:
