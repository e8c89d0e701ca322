#include "runtime/fields.h"

void StartField(PCSZ label) {
    Write(DetailStart{}, Name{label}, " = ");
}

bool PrintTextField(PCSZ label, Address text, ULONG limit) {
    if (!IsReadable(text, 1))
        return false;
    StartField(label);
    FormatText(text, limit);
    return true;
}

ULONG ShownCount(ULONG count, ULONG elementSize) {
    const ULONG limit = runtime.options.maximumBufferLength;
    return limit == 0 ? count : std::min(count, limit / elementSize);
}

void PrintMore() {
    Write(DetailStart{}, "-- More --", LineEnd);
}
