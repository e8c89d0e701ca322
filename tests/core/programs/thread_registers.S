// A 16-bit program that starts a thread as the multithread C library of 16-bit compilers does: the
// start routine in CX:DX, its argument in SI:DI, and a stub in the thread that pushes them and
// far-returns into the routine. The stub notes the other registers that it found, which must be the
// creator's at the call. The exit code is the number of the first check that fails, or 0.

#include "tests/loader/programs/ne_file.inc"

#define AT(label) (label - Segment2)
#define CREATOR_AX 0xA1A1
#define CREATOR_BX 0xB2B2
#define CREATOR_BP 0x7E57
#define DIRECTION_FLAG 0x0400

    NE_FILE THREGS, 0x0202, stack=0x1000, heap=0x400
    MODULE DOSCALLS

    SEGMENT 1, CODE
Start:
    movw %cs, %ax
    movw %ax, AT(CreatorCs)
    movw %ds, AT(CreatorDs)
    push %bp
    push %cs
    pushw $Stub - Segment1
    PUSH_FAR ThreadId
    PUSH_FAR ThreadStack
    movw %cs, %cx
    movw $Routine - Segment1, %dx
    movw %ds, %si
    movw $AT(Argument), %di
    movw %cx, %es
    movw $CREATOR_AX, %ax
    movw $CREATOR_BX, %bx
    movw $CREATOR_BP, %bp
    std
    API DOSCALLS, 145           // DosCreateThread
    cld
    pop %bp
    test %ax, %ax
    jnz Finish                  // with the error

    movw $500, %cx              // five seconds
Wait:
    cmpw $0, AT(IsDone)
    jne Done
    push %cx
    pushl $10
    API DOSCALLS, 32            // DosSleep
    pop %cx
    loop Wait
    movb $98, %al
    jmp Finish

Done:
    cmpw $CREATOR_AX, AT(SeenAx)
    EXPECT_EQUAL
    cmpw $CREATOR_BX, AT(SeenBx)
    EXPECT_EQUAL
    cmpw $CREATOR_BP, AT(SeenBp)
    EXPECT_EQUAL
    movw AT(CreatorCs), %dx
    cmpw %dx, AT(SeenEs)
    EXPECT_EQUAL
    movw AT(CreatorDs), %dx
    cmpw %dx, AT(SeenDs)
    EXPECT_EQUAL
    testw $DIRECTION_FLAG, AT(SeenFlags)
    setz %dl                    // ZF now says whether DF was set
    testb %dl, %dl
    EXPECT_EQUAL
    cmpw $0x600D, AT(RoutineSaw)
    EXPECT_EQUAL
    xorb %al, %al
Finish:
    movzbw %al, %ax
    pushw $1                    // EXIT_PROCESS
    push %ax
    API DOSCALLS, 5             // DosExit

// What the library's stub does, having noted what it found. DS is the creator's, and so the data
// segment's.
Stub:
    pushf
    popw AT(SeenFlags)
    cld
    movw %ax, AT(SeenAx)
    movw %bx, AT(SeenBx)
    movw %bp, AT(SeenBp)
    movw %es, AT(SeenEs)
    movw %ds, AT(SeenDs)
    push %si
    push %di
    push %cs
    pushw $ThreadEnd - Segment1
    push %cx
    push %dx
    lret

// void far Routine(int far *argument)
Routine:
    push %bp
    movw %sp, %bp
    les 6(%bp), %bx
    movw %es:(%bx), %ax
    movw %ax, AT(RoutineSaw)
    pop %bp
    lret $4

ThreadEnd:
    movw $1, AT(IsDone)
    pushw $0                    // EXIT_THREAD
    pushw $0
    API DOSCALLS, 5             // DosExit

    SEGMENT 2, DATA
IsDone:      .word 0
Argument:    .word 0x600D
RoutineSaw:  .word 0
CreatorCs:   .word 0
CreatorDs:   .word 0
SeenAx:      .word 0
SeenBx:      .word 0
SeenBp:      .word 0
SeenEs:      .word 0
SeenDs:      .word 0
SeenFlags:   .word 0
ThreadId:    .word 0
             .zero 2048
ThreadStack: .word 0
