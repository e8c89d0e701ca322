/*
 * Writes the parts of detail lines that need no template.
 */
#include "runtime/fields.h"

void StartField(PCSZ label) {
    Write(DetailStart{}, Name{label}, " = ");
}

bool PrintTextField(PCSZ label, Address text, ULONG limit) {
    // Probed before the label is written, so unreadable text leaves no unfinished line; one byte
    // is enough.
    if (!IsReadable(text, 1))
        return false;
    StartField(label);
    FormatText(text, limit);
    return true;
}

void PrintMore() {
    Write(DetailStart{}, "-- More --", LineEnd);
}
