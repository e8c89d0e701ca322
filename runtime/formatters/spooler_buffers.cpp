#include "runtime/formatters/spooler_buffers.h"

void PrintNamePointers(Buffer buffer, ULONG count, PCSZ label) {
    PrintValues<PCSZ>(buffer, count, label,
                      [](View<PCSZ> slot) { FormatPsz(PointerAt(slot.address)); });
}

void PrintNameInPlace(Buffer buffer, PCSZ label) {
    if (buffer.size < sizeof(PCSZ))
        return;
    PrintDetailPrefix("%s: ", label);
    FormatPsz(buffer.address);
}

void PrintSetField(Buffer buffer, std::span<const SettableField> fields, ULONG number) {
    const auto field = std::ranges::find(fields, number, &SettableField::number);
    if (field == fields.end())
        return;
    if (field->kind == SettableField::Short) {
        PrintField(field->label, As<USHORT>(buffer));
    } else if (field->kind == SettableField::Long) {
        PrintField(field->label, As<ULONG>(buffer));
    } else if (buffer.size >= sizeof(PCVOID)) {
        // The buffer holds the string or the data itself, where a record would hold a pointer.
        StartField(field->label);
        (field->kind == SettableField::String ? FormatPsz : FormatDRIVDATA)(buffer.address);
    }
}
