// Strings, and the three ways in which programs collect them.
#include "runtime/fields.h"

namespace {

constexpr ULONG SlotSize = sizeof(PCSZ);

bool HasReachedLimit(ULONG shownBytes) {
    const ULONG limit = runtime.options.maximumBufferLength;
    return limit != 0 && shownBytes >= limit;
}

bool ShowsText(Address text) {
    return ShowsContents() && IsReadable(text, 1);
}

ULONG FinishWithText(Address address, ULONG limit = ImpossibleSize) {
    const std::string_view text = TextAt(address, limit);
    Write(" [");
    PrintQuoted(text);
    Write("]", LineEnd);
    return text.size();
}

// Returns what the element counts towards the limit.
ULONG PrintStringElement(Address text) {
    Write(DetailStart{}, text);
    if (ShowsText(text))
        return FinishWithText(text);
    Write(LineEnd);
    return SlotSize;
}

// Goes from slot to slot for as long as hasElement(index, slot).
template <class Test>
void PrintStringElements(Address slot, Test hasElement) {
    const Indent deeper;
    ULONG shownBytes = 0;
    for (ULONG index = 0; hasElement(index, slot); ++index, slot += SlotSize) {
        if (HasReachedLimit(shownBytes))
            return PrintMore();
        shownBytes += PrintStringElement(PointerAt(slot));
    }
}

void FormatPszArray(Address slots, ULONG count) {
    if (IsReadable(slots, SizeOfArray(count, SlotSize)))
        PrintStringElements(slots, [=](ULONG index, Address) { return index < count; });
}

} // namespace

void FormatText(Address text, ULONG limit) {
    PrintQuoted(TextAt(text, limit));
    Write(LineEnd);
}

void FormatBoundedPsz(Address text, ULONG limit) {
    if (!ShowsText(text))
        return FormatPointer(text);
    // Here alone the offset has a "0x" of its own.
    if (const Pointer16 far = Pointer16::FromBits(text.Bits()); text.Is16())
        Write(Number<SEL>{far.selector}, ":", Number<USHORT>{far.offset});
    else
        Write(text);
    FinishWithText(text, limit);
}

void FormatPsz(Address text) {
    FormatBoundedPsz(text, ImpossibleSize);
}

void FormatPAPSZ32(PCVOID slots) {
    FormatPointer(slots);
    PrintStringElements(slots, [](ULONG, Address slot) { return bool(PointerAt(slot)); });
}

void FormatPszList(Address block) {
    FormatPointer(block);
    if (!ShowsContents())
        return;
    const Indent deeper;
    for (ULONG offset = 0;;) {
        const std::string_view text = TextAt(block + offset);
        if (text.empty())
            return;
        if (HasReachedLimit(offset))
            return PrintMore();
        Write(DetailStart{});
        PrintQuoted(text);
        Write(LineEnd);
        offset += text.size() + 1;
    }
}

// clang-format off
void FormatPsz32(PCVOID text)                        { FormatPsz(text); }
void FormatPsz16(Pointer16 text)                     { FormatPsz(text); }
void FormatPszList32(PCVOID block)                   { FormatPszList(block); }
void FormatPszList16(Pointer16 block)                { FormatPszList(block); }
void FormatPszArray32(PCVOID slots, ULONG count)     { FormatPszArray(slots, count); }
void FormatPszArray16(Pointer16 slots, USHORT count) { FormatPszArray(slots, count); }
// clang-format on
