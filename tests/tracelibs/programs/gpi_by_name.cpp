// A program that imports from PMGPI by name: a wrapper of each form, and a forwarder.
#include "os2/lib/call16.h"

asm(R"(
    .section .rodata
QueryCp16:
    .long far16.PMGPI.GPIQUERYCP
StartRequest16:
    .long far16.PMGPI.GPISTARTREQUEST
    .previous
)");

extern "C" {
BOOL BeginInkPath(ULONG space, LONG path, ULONG options) asm("PMGPI.GPIBEGININKPATH");
extern const Pointer16 QueryCp16;
extern const Pointer16 StartRequest16;
}

int main(int, char**) {
    const ULONG space = 7;
    BeginInkPath(space, 1, 0);
    CallFar16(QueryCp16, &space, sizeof space);
    return StartRequest16 ? 0 : 1;
}
