// DosSelToFlat and DosFlatToSel. Compilers call them around 16-bit calls, with the pointer in EAX
// and live values in every other register, so they cannot be ordinary served entries.

    .text
    .globl ConvertSelToFlat, ConvertFlatToSel

ConvertSelToFlat:
    roll $16, %eax
    shrw $3, %ax
    roll $16, %eax
    ret

ConvertFlatToSel:
    testl %eax, %eax
    jz 1f
    roll $16, %eax
    shlw $3, %ax
    orb $7, %al
    roll $16, %eax
1:  ret

    .section .note.GNU-stack, "", @progbits
