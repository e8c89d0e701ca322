// Plain values, pointers to one value, and function pointers.
#include "runtime/fields.h"
#include "runtime/name_tables.h"

namespace {

// Finishes the line itself unless there is a T to show. Otherwise the line stands at "pointer [".
template <class T>
View<T> StartPointee(Address pointer) {
    const View<T> pointee = ShowsContents() ? Read<T>(pointer) : View<T>{};
    if (pointee)
        Write(pointer, " [");
    else
        FormatPointer(pointer);
    return pointee;
}

// The line is one Write.
template <class T, class Piece = Number<T>>
void FormatPointerTo(Address pointer) {
    if (const View<T> pointee = ShowsContents() ? Read<T>(pointer) : View<T>{})
        Write(pointer, " [", Piece{pointee.Value()}, "]", LineEnd);
    else
        FormatPointer(pointer);
}

void FormatPPfn(Address slot) {
    if (!StartPointee<ULONG>(slot))
        return;
    const Address function = PointerAt(slot);
    Write(function);
    if (IsReadable(function, sizeof(ULONG)))
        WriteModulePart(function);
    Write("]", LineEnd);
}

void FormatPPsz(Address slot) {
    if (!StartPointee<ULONG>(slot))
        return;
    const Address text = PointerAt(slot);
    Write(text);
    if (IsReadable(text, 1)) {
        Write(" = ");
        PrintQuoted(TextAt(text));
    }
    Write("]", LineEnd);
}

template <class T>
void FormatMessageId(T id) {
    Write(Number<T>{id});
    if (const PCSZ name = ShowsContents() ? LookUpMessageName(id) : nullptr)
        Write(" (", Name{name}, ")");
    Write(LineEnd);
}

} // namespace

void FormatUChar(UCHAR value) {
    Write(Number<UCHAR>{value}, LineEnd);
}

void FormatUShort(USHORT value) {
    Write(Number<USHORT>{value}, LineEnd);
}

void FormatULong(ULONG value) {
    Write(Number<ULONG>{value}, LineEnd);
}

void FormatLongLong(ULONG high, ULONG low) {
    Write(Number<ULONG>{high}, Hex<8>{low}, LineEnd);
}

void FormatFixed(ULONG value) {
    Write(Fixed{value}, LineEnd);
}

void FormatLabel(PCSZ text) {
    const Indent deeper;
    Write(DetailStart{}, Name{text});
}

void FormatAddress(Address pointer) {
    Write(pointer, LineEnd);
}

void FormatPointer(Address pointer) {
    if (pointer)
        FormatAddress(pointer);
    else
        Write("NULL", LineEnd);
}

void FormatPULong(Address pointer) {
    FormatPointerTo<ULONG>(pointer);
}

void FormatPLongLong32(PCVOID pointer) {
    if (const View<LONGLONG> pointee = StartPointee<LONGLONG>(pointer)) {
        const LONGLONG value = pointee.Value();
        Write(Number<ULONG>{ULONG(value >> 32)}, Hex<8>{ULONG(value)}, "]", LineEnd);
    }
}

void FormatPfn(Address function) {
    if (!function || !ShowsContents())
        return FormatPointer(function);
    Write(function);
    WriteModulePart(function);
    Write(LineEnd);
}

// clang-format off
void FormatMessageIdULong(ULONG id)     { FormatMessageId(id); }
void FormatMessageIdUShort(USHORT id)   { FormatMessageId(id); }
void FormatPointer32(PCVOID pointer)    { FormatPointer(pointer); }
void FormatPointer16(Pointer16 pointer) { FormatPointer(pointer); }
void FormatPChar32(PCVOID pointer)      { FormatPointerTo<UCHAR>(pointer); }
void FormatPChar16(Pointer16 pointer)   { FormatPointerTo<UCHAR>(pointer); }
void FormatPUShort32(PCVOID pointer)    { FormatPointerTo<USHORT>(pointer); }
void FormatPUShort16(Pointer16 pointer) { FormatPointerTo<USHORT>(pointer); }
void FormatPULong32(PCVOID pointer)     { FormatPULong(pointer); }
void FormatPULong16(Pointer16 pointer)  { FormatPULong(pointer); }
void FormatPFixed32(PCVOID pointer)     { FormatPointerTo<ULONG, Fixed>(pointer); }
void FormatPFixed16(Pointer16 pointer)  { FormatPointerTo<ULONG, Fixed>(pointer); }
void FormatPfn32(PCVOID function)       { FormatPfn(function); }
void FormatPfn16(Pointer16 function)    { FormatPfn(function); }
void FormatPPfn32(PCVOID slot)          { FormatPPfn(slot); }
void FormatPPfn16(Pointer16 slot)       { FormatPPfn(slot); }
void FormatPPsz32(PCVOID slot)          { FormatPPsz(slot); }
void FormatPPsz16(Pointer16 slot)       { FormatPPsz(slot); }
// clang-format on
