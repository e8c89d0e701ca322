// A 16-bit program that starts a thread as 16-bit runtimes do, with what the thread is to do at the
// top of its stack, and waits for it. The thread reads that, calls the system and ends itself. The
// exit code is 7 plus the thread's id, plus 100 if its DS was not the automatic data segment.

#include "tests/loader/programs/ne_file.inc"

#define AT(label) (label - Segment2)

    NE_FILE NETHREAD, 0x0202, stack=0x1000, heap=0x400
    MODULE DOSCALLS

    SEGMENT 1, CODE
Start:
    movw $7, AT(ThreadStack)
    push %cs
    pushw $Thread - Segment1
    PUSH_FAR ThreadId
    PUSH_FAR ThreadStack
    API DOSCALLS, 145           // DosCreateThread
    test %ax, %ax
    jnz Finish

    movw $500, %cx              // five seconds
Wait:
    cmpw $0, AT(IsDone)
    jne Done
    push %cx
    pushl $10
    API DOSCALLS, 32            // DosSleep
    pop %cx
    loop Wait
    movw $99, %ax
    jmp Finish
Done:
    movw AT(Result), %ax
Finish:
    pushw $1                    // EXIT_PROCESS
    push %ax
    API DOSCALLS, 5             // DosExit

Thread:
    movw %sp, %bp
    movw (%bp), %si
    subw $6, %sp                // a PIDINFO
    movw %sp, %di
    push %ss
    push %di
    API DOSCALLS, 94            // DosGetPID
    addw %ax, %si
    addw %ss:2(%di), %si
    movw %ds, %ax
    movw %ss, %bx
    cmpw %ax, %bx
    je 1f
    addw $100, %si
1:  movw %si, AT(Result)
    movw $1, AT(IsDone)
    pushw $0                    // EXIT_THREAD
    pushw $0
    API DOSCALLS, 5             // DosExit

    SEGMENT 2, DATA
IsDone:      .word 0
Result:      .word 0
ThreadId:    .word 0
             .zero 2048
ThreadStack: .word 0
