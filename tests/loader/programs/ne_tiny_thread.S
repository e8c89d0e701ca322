// A 16-bit program whose second thread has a stack of 144 bytes, right above the text that it
// prints three times. The first thread waits for it to finish.

#include "tests/loader/programs/ne_file.inc"

#define AT(label) (label - Segment2)

    NE_FILE NETINY, 0x0202, stack=0x800
    MODULE DOSCALLS

    SEGMENT 1, CODE
Start:
    push %cs
    pushw $Thread - Segment1
    PUSH_FAR Tid
    PUSH_FAR ThreadStackTop
    API DOSCALLS, 145           // DosCreateThread
    test %ax, %ax
    jnz Finish
1:  pushl $10
    API DOSCALLS, 32            // DosSleep
    cmpw $0, AT(Done)
    je 1b
    xor %ax, %ax
Finish:
    pushw $1
    push %ax
    API DOSCALLS, 5             // DosExit

Thread:
    mov $3, %cx
2:  push %cx
    pushw $1
    PUSH_FAR Text
    pushw $TextEnd - Text
    PUSH_FAR Count
    API DOSCALLS, 138           // DosWrite
    pop %cx
    loop 2b
    movw $1, AT(Done)
    pushw $0                    // this thread only
    pushw $0
    API DOSCALLS, 5             // DosExit

    SEGMENT 2, DATA
Tid:   .word 0
Count: .word 0
Done:  .word 0
Text:  .ascii "thread\n"
TextEnd:
       .zero 0x90
ThreadStackTop:
