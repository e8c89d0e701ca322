// The layer's guarded copies against the end of what can be reached: a buffer at every offset
// near a page that is not mapped, or that is read-only, with sizes that exercise both the words and
// the bytes of a copy. A host i386 program, since the routines belong to os2run itself.
#include <sys/mman.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <unistd.h>

#include "platform/core/guarded_copy.h"

ULONG copyArguments[3] asm("copyArguments");

namespace {

ULONG AddressOf(const void* pointer) {
    return reinterpret_cast<ULONG>(pointer);
}

constexpr ULONG Page = 0x1000;
int failures = 0;

void OnFault(int, siginfo_t*, void* context) {
    if (!EndGuardedCopy(static_cast<ucontext_t*>(context)->uc_mcontext))
        _exit(3); // a fault outside the routines is the test's own
}

void Expect(bool condition, const char* what, ULONG size, ULONG distance) {
    if (!condition && ++failures <= 20)
        std::printf("%s: size %lu, %lu bytes before the boundary\n", what, size, distance);
}

// Two pages; the second is made unreachable, or only readable.
char* Pages(int secondProtection) {
    void* const pages =
        mmap(nullptr, 2 * Page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED)
        _exit(4);
    char* const first = static_cast<char*>(pages);
    std::memset(first, 'x', 2 * Page);
    if (secondProtection == -1)
        munmap(first + Page, Page);
    else
        mprotect(first + Page, Page, secondProtection);
    return first;
}

void CheckCopies(char* boundary, bool isReadable) {
    static char local[2 * Page];
    for (const ULONG size :
         {1ul, 2ul, 3ul, 4ul, 5ul, 7ul, 8ul, 9ul, 15ul, 16ul, 17ul, 255ul, 4096ul}) {
        for (ULONG distance = 0; distance <= size + 8 && distance <= Page; ++distance) {
            char* const place = boundary - distance;
            const bool fits = distance >= size;
            for (ULONG i = 0; i < distance; ++i)
                place[i] = char(i * 7 + size);

            std::memset(local, 0, sizeof local);
            const bool wasRead = GuardedCopy(local, place, size);
            Expect(wasRead == (fits || isReadable), "read", size, distance);
            if (wasRead && fits)
                Expect(std::memcmp(local, place, size) == 0, "bytes read", size, distance);

            for (ULONG i = 0; i < size; ++i)
                local[i] = char(~i);
            const bool wasWritten = GuardedCopy(place, local, size);
            Expect(wasWritten == fits, "write", size, distance);
            if (wasWritten)
                Expect(std::memcmp(local, place, size) == 0, "bytes written", size, distance);

            const bool wasFilled = GuardedFill(place, 0x1A2B3C5D, size);
            Expect(wasFilled == fits, "fill", size, distance);
            bool isFilled = wasFilled;
            for (ULONG i = 0; i < size && wasFilled; ++i)
                isFilled &= place[i] == 0x5D;
            Expect(isFilled == wasFilled, "bytes filled", size, distance);
        }
    }
}

// A string whose zero is the last byte before the boundary, or is beyond it, or is not reached.
void CheckStrings(char* boundary, bool isReadable) {
    for (ULONG distance = 1; distance <= 40; ++distance) {
        char* const text = boundary - distance;
        std::memset(text, 'a', distance);
        Expect(GuardedStringSize(text, distance + 8) == (isReadable ? distance + 9 : 0),
               "string without its zero", distance + 8, distance);
        Expect(GuardedStringSize(text, distance) == distance + 1, "string within its count",
               distance, distance);
        text[distance - 1] = '\0';
        Expect(GuardedStringSize(text, distance + 8) == distance, "string", distance + 8, distance);
    }
}

} // namespace

int main() {
    struct sigaction action {};
    action.sa_sigaction = OnFault;
    action.sa_flags = SA_SIGINFO;
    sigaction(SIGSEGV, &action, nullptr);
    sigaction(SIGBUS, &action, nullptr);

    char* const unmapped = Pages(-1);
    CheckCopies(unmapped + Page, false);
    CheckStrings(unmapped + Page, false);
    char* const readOnly = Pages(PROT_READ);
    CheckCopies(readOnly + Page, true);
    CheckStrings(readOnly + Page, true);
    char* const none = Pages(PROT_NONE);
    CheckCopies(none + Page, false);

    // Registers that the routines save come back whole from a fault too.
    copyArguments[0] = AddressOf(unmapped);
    copyArguments[1] = AddressOf(unmapped + Page - 8);
    copyArguments[2] = 16;
    ULONG kept = 0x5A5A1234;
    asm volatile("movl %%ebx, %%esi\n\t"
                 "movl %%ebx, %%edi\n\t"
                 "pushl copyArguments + 8\n\t"
                 "pushl copyArguments + 4\n\t"
                 "pushl copyArguments\n\t"
                 "call GuardedCopy\n\t"
                 "addl $12, %%esp\n\t"
                 "xorl %%esi, %%ebx\n\t"
                 "xorl %%edi, %%ebx"
                 : "+b"(kept)
                 :
                 : "eax", "ecx", "edx", "esi", "edi", "memory", "cc");
    Expect(kept == 0x5A5A1234, "registers kept", 16, 8);
    std::printf(failures ? "%d failures\n" : "all held\n", failures);
    return failures ? 1 : 0;
}
