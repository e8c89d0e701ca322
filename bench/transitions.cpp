// transitions: what each step between 16-bit and 32-bit code costs on this machine, in nanoseconds,
// so that the bench can tell how much of a 16-bit call is spent on them. Each line is one step,
// the best of several rounds. Fails where the host lets no program describe its own segments.
#include <asm/ldt.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>

// Each makes two far jumps: within 32-bit code, or to 16-bit code at offset 0 of the selector
// given and back to FarJumps16Back.
extern "C" void FarJumps32(unsigned selector);
extern "C" void FarJumps16(unsigned selector);
extern "C" void FarJumps16Back();
asm(R"(
    .text
FarJumps32:
    pushl 4(%esp)
    pushl $1f
    ljmpl *(%esp)
1:  movl $2f, (%esp)
    ljmpl *(%esp)
2:  addl $8, %esp
    ret
FarJumps16:
    pushl 4(%esp)
    pushl $0
    ljmpl *(%esp)
FarJumps16Back:
    addl $8, %esp
    ret
)");

namespace {

constexpr int Steps = 1000000;
constexpr int Rounds = 5;

// LDT entries; a program that calls modify_ldt itself has them all.
enum Entry { Data16 = 1, Data32 = 2, Code16 = 3 };

constexpr unsigned short Selector(Entry entry) {
    return entry << 3 | 7;
}

bool Describe(Entry entry, const void* base, bool is32, bool isCode) {
    user_desc descriptor{};
    descriptor.entry_number = entry;
    descriptor.base_addr = reinterpret_cast<unsigned long>(base);
    descriptor.limit = is32 ? 0xFFFFF : 0xFFFF;
    descriptor.seg_32bit = is32;
    descriptor.contents = isCode ? MODIFY_LDT_CONTENTS_CODE : MODIFY_LDT_CONTENTS_DATA;
    descriptor.limit_in_pages = is32;
    descriptor.useable = 1;
    return syscall(SYS_modify_ldt, 1, &descriptor, sizeof descriptor) == 0;
}

// Nanoseconds per step of `pair`, which makes two steps.
template <class Pair>
double PerStep(Pair pair) {
    double best = 1e9;
    for (int round = 0; round < Rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (int step = 0; step < Steps; step += 2)
            pair();
        const std::chrono::duration<double, std::nano> took =
            std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count() / Steps);
    }
    return best;
}

void Report(const char* what, double nanoseconds) {
    std::printf("%-6.1f %s\n", nanoseconds, what);
}

} // namespace

int main() {
    alignas(4096) static unsigned char stack16[0x10000];
    // 16-bit code that jumps straight back to the 32-bit code that jumped to it.
    auto* const code16 = static_cast<unsigned char*>(mmap(
        nullptr, 4096, PROT_READ | PROT_WRITE | PROT_EXEC, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    if (code16 == MAP_FAILED || !Describe(Data16, stack16, false, false) ||
        !Describe(Data32, nullptr, true, false) || !Describe(Code16, code16, false, true))
        return 1;
    unsigned short flat = 0;
    unsigned short code32 = 0;
    asm volatile("movw %%ss, %0\n movw %%cs, %1" : "=r"(flat), "=r"(code32));

    const unsigned short data16 = Selector(Data16);
    const unsigned short data32 = Selector(Data32);
    Report("load of SS with a segment of the same size", PerStep([&] {
               asm volatile("movw %0, %%ss\n movw %1, %%ss" : : "r"(data32), "r"(flat));
           }));
    Report("load of SS with a segment of the other size", PerStep([&] {
               asm volatile("movw %0, %%ss\n movw %1, %%ss" : : "r"(data16), "r"(flat));
           }));
    Report("load of DS or ES", PerStep([&] {
               asm volatile("movw %0, %%ds\n movw %1, %%ds" : : "r"(data16), "r"(flat));
           }));
    Report("far jump within 32-bit code", PerStep([&] { FarJumps32(code32); }));

    // JMP FAR 32-bit offset, 16-bit selector, as 16-bit code spells it: straight back.
    const unsigned back = reinterpret_cast<unsigned>(FarJumps16Back);
    code16[0] = 0x66;
    code16[1] = 0xEA;
    std::memcpy(code16 + 2, &back, sizeof back);
    std::memcpy(code16 + 6, &code32, sizeof code32);
    Report("far jump between 16-bit and 32-bit code",
           PerStep([&] { FarJumps16(Selector(Code16)); }));
    return 0;
}
