// A 16-bit program whose threads read their ids and priorities from the local information segment,
// as 16-bit runtimes do, through the one selector that thread 1 got, loaded in each of the ways
// that compilers load a selector, and in ES from the start, as the creator had it. Four threads run at once, each at a priority of its own, and the
// table that they fill, indexed by their ids as runtimes index theirs, must have each once. The
// exit code is the number of the first check that fails, or 0.

#include "tests/loader/programs/ne_file.inc"

#define AT(label) (label - Segment2)
#define THREADS 4
#define PRIORITY_CURRENT 4
#define TID_CURRENT 6
#define REGULAR 0x200
#define ROUNDS 50

    NE_FILE THINFO, 0x0202, stack=0x1000, heap=0x400
    MODULE DOSCALLS

    SEGMENT 1, CODE
Start:
    PUSH_FAR GlobalSelector
    PUSH_FAR LocalSelector
    API DOSCALLS, 8             // DosGetInfoSeg
    test %ax, %ax
    jnz Finish                  // with the error
    movw $TID_CURRENT, AT(TidPointer)
    movw AT(LocalSelector), %ax
    movw %ax, AT(TidPointer + 2)

    movw $AT(Stacks) + 0x400, %si
    movw $THREADS, %cx
Create:
    push %cx
    push %si
    push %cs
    pushw $Thread - Segment1
    PUSH_FAR ThreadId
    push %ds
    push %si
    movw AT(LocalSelector), %es // which each thread starts with, as the creator had it
    API DOSCALLS, 145           // DosCreateThread
    pop %si
    pop %cx
    test %ax, %ax
    jnz Finish
    addw $0x400, %si
    loop Create
    movw $1, AT(AllCreated)

    movw $1000, %cx             // ten seconds
Wait:
    cmpw $THREADS, AT(Finished)
    je Done
    push %cx
    pushl $10
    API DOSCALLS, 32            // DosSleep
    pop %cx
    loop Wait
    movb $99, %al
    jmp Finish

Done:
    cmpw $0, AT(Mismatches)
    EXPECT_EQUAL
    movw AT(LocalSelector), %es
    cmpw $1, %es:TID_CURRENT
    EXPECT_EQUAL
    cmpw $REGULAR, %es:PRIORITY_CURRENT
    EXPECT_EQUAL
    movw $2, %bx
    movw $THREADS, %cx
Count:
    addw $2, %bx
    cmpw $1, AT(Seen)(%bx)
    EXPECT_EQUAL
    loop Count
    xorb %al, %al
Finish:
    movzbw %al, %ax
    pushw $1                    // EXIT_PROCESS
    push %ax
    API DOSCALLS, 5             // DosExit

Thread:
    pushw %es:TID_CURRENT       // what the segment that came in ES says
    subw $6, %sp                // a PIDINFO
    movw %sp, %di
    push %ss
    push %di
    API DOSCALLS, 94            // DosGetPID
    movw %ss:2(%di), %si        // the thread's id
    addw $6, %sp
    pop %ax
    cmpw %ax, %si
    jne Mismatch

    pushw $2                    // PRTYS_THREAD
    pushw $0                    // PRTYC_NOCHANGE
    push %si                    // the id as the delta, so that each thread has its own
    push %si
    API DOSCALLS, 11            // DosSetPrty
    movw %si, %di
    addw $REGULAR, %di          // the priority that it now has

    movw $ROUNDS, %cx
Round:
    movw AT(LocalSelector), %es
    cmpw %es:TID_CURRENT, %si
    jne Mismatch
    cmpw %es:PRIORITY_CURRENT, %di
    jne Mismatch
    les AT(TidPointer), %bx
    cmpw %es:(%bx), %si
    jne Mismatch
    pushw AT(LocalSelector)
    pop %es
    cmpw %es:TID_CURRENT, %si
    jne Mismatch
    movw AT(LocalSelector), %ax
    movw %ax, %fs
    cmpw %fs:TID_CURRENT, %si
    jne Mismatch
    lfs AT(TidPointer), %bx
    cmpw %fs:(%bx), %si
    jne Mismatch
    push %cx
    pushl $0
    API DOSCALLS, 32            // DosSleep, so that the threads take turns
    pop %cx
    loop Round
    jmp Note
Mismatch:
    lock incw AT(Mismatches)
Note:                           // the ids stay taken until every thread has one
3:  cmpw $0, AT(AllCreated)
    jne 4f
    pushl $1
    API DOSCALLS, 32            // DosSleep
    jmp 3b
4:  movw AT(LocalSelector), %es
    movw %es:TID_CURRENT, %bx
    cmpw $THREADS + 1, %bx
    ja 1f
    shlw $1, %bx
    lock incw AT(Seen)(%bx)
1:  lock incw AT(Finished)
    pushw $0                    // EXIT_THREAD
    pushw $0
    API DOSCALLS, 5             // DosExit

    SEGMENT 2, DATA
GlobalSelector: .word 0
LocalSelector:  .word 0
TidPointer:     .word 0, 0
ThreadId:       .word 0
Mismatches:     .word 0
Finished:       .word 0
AllCreated:     .word 0
Seen:           .zero 2 * (THREADS + 2)
                .balign 2
Stacks:         .zero 0x400 * THREADS
