/*
 * Turns values into trace text, either as pieces that advance an output pointer or as formatted
 * text sent to the record's sink. The piece functions check no room and store no final zero: Write
 * makes room before it calls them.
 */
#include "runtime/log_text.h"

#include <charconv>

#include "runtime/code_places.h"
#include "runtime/records.h"

constinit const HexPairTable HexPairs = [] {
    constexpr char digits[] = "0123456789ABCDEF";
    HexPairTable table{};
    for (int value = 0; value < 256; ++value) {
        table.pairs[value][0] = digits[value / 16];
        table.pairs[value][1] = digits[value % 16];
    }
    return table;
}();

namespace {

// Two decimal digits, made to look like hexadecimal ones.
Hex<2> TwoDigits(ULONG value) {
    // 59 becomes 5 * 16 + 9 = 0x59, which the pair table prints as "59".
    return {value / 10 * 16 + value % 10};
}

} // namespace

char* Append(char* out, Fixed number) {
    out = Append(Append(out, "0x"), Hex<4>{number.value >> 16});
    return Append(Append(out, "."), Hex<4>{number.value});
}

char* AppendAnyDecimal(char* out, LONG number) {
    // The size covers the longest LONG, sign included, so the conversion cannot run out of room.
    return std::to_chars(out, out + sizeof "-2147483648", number).ptr;
}

char* Append(char* out, TimeOfDay clock) {
    out = Append(Append(out, TwoDigits(clock.time.hours)), ":");
    out = Append(Append(out, TwoDigits(clock.time.minutes)), ":");
    out = Append(Append(out, TwoDigits(clock.time.seconds)), ".");
    return Append(out, TwoDigits(clock.time.hundredths));
}

void PrintPlain(PCSZ format, ...) {
    va_list arguments;
    va_start(arguments, format);
    PrintList(RecordSink(), format, arguments);
    va_end(arguments);
}

void PrintDetailPrefix(PCSZ format, ...) {
    Write(DetailStart{});
    va_list arguments;
    va_start(arguments, format);
    PrintList(RecordSink(), format, arguments);
    va_end(arguments);
}

void PrintQuoted(std::string_view text) {
    Write("\"");
    // Put takes text of any length, whereas a Write makes room for WriteRoom bytes only once.
    Put(RecordSink(), text);
    Write("\"");
}

char* Append(char* out, ModulePart part) {
    if (!part.place)
        return out;
    const CodePlace& place = *part.place;
    out = Append(Append(Append(out, " ("), Name{place.moduleName}), " ");
    // Objects are counted from 0 in a CodePlace but shown from 1.
    out = Append(Append(Append(out, Hex<4>{place.object + 1}), ":"), Hex<8>{place.offset});
    return Append(out, ")");
}

const CodePlace* FindCodePlace(Address code, CodePlace& place) {
    // The result points to the caller's `place`, or is null for a null address or a failed lookup.
    return code && LookUpCodePlace(code.Linear(), place) ? &place : nullptr;
}

void WriteModulePart(Address code) {
    CodePlace place;
    if (const CodePlace* found = FindCodePlace(code, place))
        Write(ModulePart{found});
}
