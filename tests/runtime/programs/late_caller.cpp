// Loads the runtime after LATE.DLL, and writes a record before and after the runtime's end.
#include "os2/lib/text_file.h"
#include "os2/modules.h"

ENTRY(LATE, 1) void CallAtTermination(PFN function);

namespace {

PFN beginRecord, logNote, endRecord;

void WriteNote() {
    beginRecord();
    reinterpret_cast<void (*)(PCSZ, ...)>(logNote)("here");
    endRecord();
    Print("survived\n");
}

} // namespace

int main(int, char**) {
    HMODULE runtime = 0;
    if (DosLoadModule(nullptr, 0, "VARNOKRT", &runtime) ||
        DosQueryProcAddr(runtime, 326, nullptr, &beginRecord) ||
        DosQueryProcAddr(runtime, 80, nullptr, &logNote) ||
        DosQueryProcAddr(runtime, 4, nullptr, &endRecord))
        return 1;
    WriteNote();
    CallAtTermination(WriteNote);
    return 0;
}
