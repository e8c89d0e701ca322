// A 16-bit program that waits in a call for a signal. Its handler ends the process with 33 when it
// runs on the program's own stack, as C code that takes SS to be DS needs, and with 34 when not.

#include "tests/loader/programs/ne_file.inc"

#define AT(label) (label - Segment2)

    NE_FILE NESIGNAL, 0x0202, stack=0x800
    MODULE DOSCALLS

    SEGMENT 1, CODE
Start:
    push %cs
    pushw $Handler - Segment1
    PUSH_FAR Previous
    PUSH_FAR Action
    pushw $2                    // SIGA_ACCEPT
    pushw $3                    // SIG_KILLPROCESS
    API DOSCALLS, 14            // DosSetSigHandler

    pushw $1
    PUSH_FAR Ready
    pushw $ReadyEnd - Ready
    PUSH_FAR Count
    API DOSCALLS, 138           // DosWrite
1:  pushl $60000
    API DOSCALLS, 32            // DosSleep
    jmp 1b

Handler:
    mov $33, %ax
    mov %ss, %bx
    mov %ds, %cx
    cmp %bx, %cx
    je 2f
    mov $34, %ax
2:  pushw $1
    push %ax
    API DOSCALLS, 5             // DosExit

    SEGMENT 2, DATA
Previous: .long 0
Action:   .word 0
Count:    .word 0
Ready:    .ascii "waiting"
ReadyEnd:
