// A 16-bit program that writes, as raw words, what it finds at entry: its registers, the stack
// words around SP, and then its environment and command line as they stand. It ends with what FS
// holds after a call that it made with FS 0.

#include "tests/loader/programs/ne_file.inc"

#define AT(label) (label - Segment2)
#define STACK_WORDS 16

    NE_FILE NEENTRY, 0x0202, stack=0x400, heap=0x100
    MODULE DOSCALLS
    MODULE VIOCALLS

    SEGMENT 1, CODE
Start:
    mov %ax, AT(Registers)
    mov %bx, AT(Registers + 2)
    mov %cx, AT(Registers + 4)
    mov %dx, AT(Registers + 6)
    mov %si, AT(Registers + 8)
    mov %di, AT(Registers + 10)
    mov %bp, AT(Registers + 12)
    mov %sp, AT(Registers + 14)
    mov %ds, AT(Registers + 16)
    mov %es, AT(Registers + 18)
    mov %ss, AT(Registers + 20)
    pushf
    pop AT(Registers + 22)
    mov %cs, AT(Registers + 24)

    // The words below the stack pointer, and those above it up to the top.
    mov %sp, %si
    sub $2 * STACK_WORDS, %si
    mov $AT(Below), %di
    push %ds
    pop %es
    mov $STACK_WORDS, %cx
    push %ds
    push %ss
    pop %ds
    rep movsw
    pop %ds

    pushw $1
    PUSH_FAR Registers
    pushw $BlockEnd - Registers
    PUSH_FAR Count
    API DOSCALLS, 138           // DosWrite

    // The block of the environment, from its start to the end of the command line.
    mov AT(Registers), %es
    mov AT(Registers + 2), %di
    xor %al, %al
    mov $-1, %cx
    repne scasb
    repne scasb
    pushw $1
    push %es
    pushw $0
    push %di
    PUSH_FAR Count
    API DOSCALLS, 138           // DosWrite

    // 16-bit code may use FS as it likes, and the call leaves it as it was.
    xor %ax, %ax
    mov %ax, %fs
    PUSH_FAR Count
    pushw $0
    pushw $0
    API VIOCALLS, 19            // VioWrtTTY, of nothing

    pushw $1
    push %fs                    // the exit code
    API DOSCALLS, 5             // DosExit

    SEGMENT 2, DATA
Count:     .word 0
Registers: .zero 26
Below:     .zero 2 * STACK_WORDS
BlockEnd:
