// A VIOCALLS whose only entries are VioGetMode, with three attribute bytes, and VioWrtNCell. The
// other ordinals that ZZVIOZZZ imports are forwarders, which are never called.
#define ATTRIB 13

    .section .text16, "ax"
    .code16
GetMode:
    pushw %bp
    movw %sp, %bp
    pushw %es
    pushw %bx
    lesw 8(%bp), %bx
    movb $3, %es:ATTRIB(%bx)
    popw %bx
    popw %es
    popw %bp
    xorw %ax, %ax
    lretw $6

WrtNCell:
    xorw %ax, %ax
    lretw $12
