// The only code of the layer that may fault on a program's memory. The host fault handler resumes
// a fault anywhere from GuardedCopyStart to GuardedCopyEnd at GuardedCopyFailure, which undoes
// what every routine here saves on entry, and returns 0. Each saves the same registers in the same
// order, and pushes nothing else, so that one exit fits them all.
//
// Copies move whole words where they can: the emulator carries out a string instruction one
// element at a time.

.macro Function name
    .globl \name
    .type \name, @function
\name:
.endm

.macro Enter
    pushl %esi
    pushl %edi
    cld
.endm

.macro Leave
    popl %edi
    popl %esi
    ret
.endm

#define ARGUMENT(n) 12 + 4 * n(%esp)

SmallWords = 8

    .text
    .balign 64
    .globl GuardedCopyStart, GuardedCopyEnd, GuardedCopyFailure
GuardedCopyStart:

// ULONG GuardedCopy(void* to, const void* from, ULONG size): 1 when all is copied.
//
// Most copies are of a word or a few, such as a call's results, for which the start of a string
// instruction costs more than the copy: those move in a loop.
Function GuardedCopy
    Enter
    movl ARGUMENT(0), %edi
    movl ARGUMENT(1), %esi
    movl ARGUMENT(2), %edx
    movl %edx, %ecx
    shrl $2, %ecx
    cmpl $SmallWords, %ecx
    ja .Lstring
    jecxz .Lbytes
.Lword:
    movl (%esi), %eax
    movl %eax, (%edi)
    addl $4, %esi
    addl $4, %edi
    decl %ecx
    jnz .Lword
.Lbytes:
    andl $3, %edx
    jz .Lcopied
.Lbyte:
    movb (%esi), %al
    movb %al, (%edi)
    incl %esi
    incl %edi
    decl %edx
    jnz .Lbyte
.Lcopied:
    movl $1, %eax
    Leave
.Lstring:
    rep movsl
    movl %edx, %ecx
    andl $3, %ecx
    rep movsb
    movl $1, %eax
    Leave

// ULONG GuardedFill(void* to, ULONG value, ULONG size): 1 when all is filled. `value` is a byte.
Function GuardedFill
    Enter
    movl ARGUMENT(0), %edi
    movzbl ARGUMENT(1), %eax
    imull $0x01010101, %eax, %eax
    movl ARGUMENT(2), %edx
    movl %edx, %ecx
    shrl $2, %ecx
    rep stosl
    movl %edx, %ecx
    andl $3, %ecx
    rep stosb
    movl $1, %eax
    Leave

// ULONG GuardedStringSize(const char* text, ULONG count): 1 more than the length of the string,
// when its zero comes within the first `count` bytes, else count + 1; 0 when it faults. `count` is
// at least 1.
Function GuardedStringSize
    Enter
    movl ARGUMENT(0), %edi
    movl ARGUMENT(1), %edx
    movl %edx, %ecx
    xorl %eax, %eax
    repne scasb
    jne .Lnone
    subl %ecx, %edx
    movl %edx, %eax
    Leave
.Lnone:
    leal 1(%edx), %eax
    Leave

// ULONG GuardedExchange(ULONG* word, ULONG value, ULONG* previous): 1 when it was done, atomically.
Function GuardedExchange
    Enter
    movl ARGUMENT(0), %edi
    movl ARGUMENT(1), %eax
    xchgl %eax, (%edi)
    movl ARGUMENT(2), %edi
    movl %eax, (%edi)
    movl $1, %eax
    Leave

// ULONG GuardedCompareExchange(ULONG* word, ULONG expected, ULONG wanted, ULONG* previous): 1 when
// the word was read, and then replaced if it held `expected`.
Function GuardedCompareExchange
    Enter
    movl ARGUMENT(0), %edi
    movl ARGUMENT(1), %eax
    movl ARGUMENT(2), %ecx
    lock cmpxchgl %ecx, (%edi)
    movl ARGUMENT(3), %edi
    movl %eax, (%edi)
    movl $1, %eax
    Leave

GuardedCopyFailure:
    xorl %eax, %eax
    Leave

GuardedCopyEnd:

    .section .note.GNU-stack, "", @progbits
