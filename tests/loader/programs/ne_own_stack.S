// A 16-bit program whose header gives no stack: its start-up code sets up a small one of its own,
// right above the name that it copies from its command line. It prints the start of the file of
// that name, and ends with the error of the first call that fails.


#include "tests/loader/programs/ne_file.inc"

#define AT(label) (label - Segment2)

    NE_FILE OWNSTACK, 0x0202
    MODULE DOSCALLS

    SEGMENT 1, CODE
Start:
    cmpl $0x21646E65, AT(Last)
    jne Overwritten
    mov %ds, %cx
    mov %cx, %ss
    mov $AT(StackTop), %sp

    mov %ax, %es                // past the program's name and the blanks that follow
    mov %bx, %di
    xor %al, %al
    mov $-1, %cx
    repne scasb
    mov $' ', %al
    repe scasb
    dec %di
    mov $AT(Name), %si
1:  mov %es:(%di), %al
    inc %di
    cmp $' ', %al
    jne 2f
    xor %al, %al
2:  mov %al, (%si)
    inc %si
    test %al, %al
    jnz 1b

    PUSH_FAR Name
    PUSH_FAR Handle
    PUSH_FAR Count
    pushl $0
    pushw $0
    pushw $0x01                 // open if it exists
    pushw $0x40                 // read only, deny none
    pushl $0
    API DOSCALLS, 70            // DosOpen
    test %ax, %ax
    jnz Finish

    pushw AT(Handle)
    PUSH_FAR Buffer
    pushw $BufferEnd - Buffer
    PUSH_FAR Count
    API DOSCALLS, 137           // DosRead
    test %ax, %ax
    jnz Finish

    pushw $1
    PUSH_FAR Buffer
    pushw AT(Count)
    PUSH_FAR Count
    API DOSCALLS, 138           // DosWrite

    jmp Finish
Overwritten:
    mov $99, %ax                // the loader wrote on the data
Finish:
    pushw $1
    push %ax
    API DOSCALLS, 5             // DosExit

    SEGMENT 2, DATA
Handle:   .word 0
Count:    .word 0
Name:     .zero 128
          .zero 0x80            // enough for a call into the system, and no more
StackTop:
Buffer:   .zero 32
BufferEnd:
Last:     .ascii "end!"           // where the header's stack would have its top
