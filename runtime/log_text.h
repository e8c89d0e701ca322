// Writing trace text, inside a record.
//
// PrintPlain and PrintDetailPrefix take a format. Write takes the pieces of a line, and is for the
// lines that every call produces: it expands into plain stores, with nothing to parse.
#pragma once

#include <cstring>
#include <string_view>
#include <type_traits>

#include "os2/system.h"
#include "runtime/address.h"
#include "runtime/log_file.h"
#include "runtime/state.h"
#include "runtime/thread_record.h"

// Goes on with the current line. A "\n" is stored as carriage return and line feed.
PRINTF_LIKE(1, 2) void PrintPlain(PCSZ format, ...);

// Starts a detail line, at the current depth.
PRINTF_LIKE(1, 2) void PrintDetailPrefix(PCSZ format, ...);

// Goes on with text of any length, in double quotes.
void PrintQuoted(std::string_view text);

// Detail lines lie one level deeper for as long as this lives.
class Indent {
public:
    Indent() : outer(CurrentRecord().nestingDepth++) {}
    Indent(const Indent&) = delete;
    ~Indent() { CurrentRecord().nestingDepth = outer; }

private:
    ULONG outer;
};

// The pieces. String literals and an Address are pieces too.

inline constexpr char LineEnd[] = "\r\n";
inline constexpr char DetailPrefix[] = "          | ";

struct DetailStart {}; // the prefix and the indentation

struct Name { // text of the tracer's own, cut at NameLimit
    PCSZ text;
};

template <int Digits>
struct Hex { // the digits alone
    ULONG value;
};

template <class T>
struct Number { // 0x and two digits for each byte of a T
    T value;
};

struct Fixed { // 0x0001.8000
    ULONG value;
};

struct Decimal {
    LONG value;
};

struct TimeOfDay {
    const DATETIME& time;
};

template <size_t Size>
inline char* Append(char* out, const char (&literal)[Size]) {
    std::memcpy(out, literal, Size - 1);
    return out + Size - 1;
}

// The depth is the record's, which Write has at hand already.
inline char* Append(char* out, DetailStart, const ThreadRecord& record) {
    out = Append(out, DetailPrefix);
    for (ULONG depth = record.nestingDepth; depth != 0; --depth)
        out = Append(out, "  ");
    return out;
}

struct CodePlace;

// " (MODULE 0001:00002345)", or nothing where the system could not tell the place.
struct ModulePart {
    const CodePlace* place;
};
char* Append(char* out, ModulePart part);

// A record has every name of its call, most of them a few words long: they are copied a word at a
// time. A word read whole from an aligned address lies in one page, so none is read beyond a page
// that holds the name; what is stored beyond the name's end is within the room of the Write.
inline char* Append(char* out, Name name) {
    constexpr ULONG NameLimit = CCHMAXPATH;
    PCSZ next = name.text;
    const PCSZ end = next + NameLimit;
    for (; reinterpret_cast<ULONG>(next) % sizeof(ULONG) != 0; ++next, ++out)
        if ((*out = *next) == '\0')
            return out;
    for (; end - next >= LONG(sizeof(ULONG)); next += sizeof(ULONG), out += sizeof(ULONG)) {
        ULONG word;
        std::memcpy(&word, next, sizeof word);
        std::memcpy(out, &word, sizeof word);
        if ((word - 0x01010101) & ~word & 0x80808080) // a zero byte
            break;
    }
    while (next != end && *next != '\0')
        *out++ = *next++;
    return out;
}

struct HexPairTable {
    char pairs[256][2];
};
extern const HexPairTable HexPairs;

template <int Digits>
inline char* Append(char* out, Hex<Digits> number) {
    if constexpr (Digits > 2)
        out = Append(out, Hex<Digits - 2>{number.value >> 8});
    std::memcpy(out, HexPairs.pairs[number.value & 0xFF], 2);
    return out + 2;
}

template <class T>
inline char* Append(char* out, Number<T> number) {
    return Append(Append(out, "0x"), Hex<2 * sizeof(T)>{ULONG(number.value)});
}

char* Append(char* out, Fixed number);
char* AppendAnyDecimal(char* out, LONG number);

// Parameter numbers and most return codes have one or two digits.
inline char* Append(char* out, Decimal number) {
    const ULONG value = number.value;
    if (value >= 100)
        return AppendAnyDecimal(out, number.value);
    if (value >= 10)
        *out++ = char('0' + value / 10);
    *out = char('0' + value % 10);
    return out + 1;
}
char* Append(char* out, TimeOfDay clock);
// 0x00012345 or 0x000F:2345. Most lines have an address.
inline char* Append(char* out, const Address& address) {
    out = Append(Append(out, "0x"), Hex<4>{address.Bits() >> 16});
    if (address.Is16())
        out = Append(out, ":");
    return Append(out, Hex<4>{address.Bits()});
}

// More than the pieces of one Write can come to.
inline constexpr LONG WriteRoom = 1024;

template <class Piece>
[[gnu::always_inline]] inline char* AppendPiece(char* out, const Piece& piece,
                                                const ThreadRecord& record) {
    if constexpr (std::is_same_v<Piece, DetailStart>)
        return Append(out, piece, record);
    else
        return Append(out, piece);
}

// The thread's record is looked up once for all the pieces: a line is best written whole, by one
// Write.
template <class... Pieces>
[[gnu::always_inline]] inline void Write(const Pieces&... pieces) {
    ThreadRecord& record = CurrentRecord();
    Sink& sink = record.sink;
    if (sink.end - sink.next < WriteRoom) [[unlikely]]
        sink.drain(sink);
    char* out = sink.next;
    ((out = AppendPiece(out, pieces, record)), ...);
    sink.next = out;
}

// Goes on with " (MODULE 0001:00002345)", if the system can tell where the address lies.
void WriteModulePart(Address code);

// The place for a ModulePart: `place`, filled in, or null.
const CodePlace* FindCodePlace(Address code, CodePlace& place);
