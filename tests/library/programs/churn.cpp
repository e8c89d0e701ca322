// Threads that allocate, fill, check and free blocks of all sizes, far more than memory holds.
#include <string>

#include "os2/lib/start.h"
#include "os2/process.h"

namespace {

void Churn(ULONG seed) {
    const char mark = char('a' + seed);
    std::string blocks[8];
    for (ULONG round = 0, random = seed; round < 40'000; ++round) {
        random = random * 1664525 + 1013904223;
        std::string& block = blocks[random >> 29];
        if (block.find_first_not_of(mark) != block.npos)
            AbortProcess("two blocks overlap");
        std::string((random >> 8) % (round % 256 == 0 ? 40'000 : 200), mark).swap(block);
        operator delete(operator new(round % 16 == 0 ? 100'000 : 16'000));
    }
}

} // namespace

int main(int, char**) {
    TID threads[4];
    for (ULONG i = 0; i < std::size(threads); ++i) {
        if (DosCreateThread(&threads[i], Churn, i, CREATE_READY, 0x8000))
            return 1;
    }
    for (TID& thread : threads)
        DosWaitThread(&thread, DCWW_WAIT);
    return operator new(size_t(-1) / 2, std::nothrow) != nullptr;
}
