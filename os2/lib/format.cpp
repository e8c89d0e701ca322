/*
 * Formats text into a Sink, a window of free buffer that its owner can renew through `drain`.
 * PrintList alternates between copying plain text up to a percent sign and parsing one conversion,
 * whose argument it hands to PutString, PutNumber or PutField. Characters end up in Store, except
 * for runs of plain text that PutUntil writes directly. Format and FormatList use a sink without a
 * drain, so text that does not fit is cut.
 */
#include "os2/lib/format.h"

#include <algorithm>
#include <cstdint>

namespace {

struct Conversion {
    bool leftAligned = false;
    bool zeroFilled = false;
    char size = 0; // 'h', 'l' or none
    int width = 0;
    // Negative means that none was given, which differs from a precision of 0.
    int precision = -1;
};

// A va_list is an array on some hosts and a pointer on others; inside a structure it can be passed
// by reference on both.
struct Arguments {
    va_list list;
};

// Kept out of line so that Store, which is inlined, stays small.
[[gnu::noinline]] void DrainAndStore(Sink& sink, char character) {
    if (sink.drain)
        sink.drain(sink);
    // Tested again because there may be no drain, or it may have made no room; the character is
    // then dropped.
    if (sink.next != sink.end)
        *sink.next++ = character;
}

inline void Store(Sink& sink, char character) {
    if (sink.next != sink.end)
        *sink.next++ = character;
    else
        DrainAndStore(sink, character);
}

inline void PutCharacter(Sink& sink, char character) {
    if (character == '\n' && sink.textMode)
        Store(sink, '\r');
    Store(sink, character);
}

// Copies up to the terminating zero or to `stop`, and returns where it stopped. Most of a trace
// passes through the inner loop, which keeps the sink's pointers in registers.
const char* PutUntil(Sink& sink, const char* text, char stop) {
    for (;;) {
        char* next = sink.next;
        const char* const end = sink.end;
        char character = *text;
        // One comparison stops at the terminating zero, at a line feed and at other low control
        // characters. Where char is signed, bytes from 0x80 up stop here too and take the slower
        // way through PutCharacter, with the same result.
        for (; character > '\n' && character != stop && next != end; character = *++text)
            *next++ = character;
        // Must be written back before PutCharacter, which may drain the sink and move both
        // pointers; the next round loads them afresh.
        sink.next = next;
        if (character == '\0' || character == stop)
            return text;
        PutCharacter(sink, character);
        ++text;
    }
}

// Without digits the count is 0, so "%.s" has a precision of 0 and prints no text.
int ParseCount(const char*& format, Arguments& arguments) {
    if (*format == '*') {
        ++format;
        return va_arg(arguments.list, int);
    }
    int count = 0;
    while (*format >= '0' && *format <= '9')
        count = count * 10 + (*format++ - '0');
    return count;
}

// Leaves `format` at the conversion's letter.
Conversion ParseConversion(const char*& format, Arguments& arguments) {
    Conversion conversion;
    // Zeros before the width are flags: "%08x" gives zeroFilled and a width of 8.
    for (; *format == '-' || *format == '0'; ++format)
        (*format == '-' ? conversion.leftAligned : conversion.zeroFilled) = true;
    conversion.width = ParseCount(format, arguments);
    // Only a width from an argument can be negative: -5 means 5, aligned left.
    if (conversion.width < 0) {
        conversion.leftAligned = true;
        conversion.width = -conversion.width;
    }
    // A negative precision from an argument is left as it is and so counts as none.
    if (*format == '.')
        conversion.precision = ParseCount(++format, arguments);
    if (*format == 'h' || *format == 'l')
        conversion.size = *format++;
    return conversion;
}

void PutField(Sink& sink, const Conversion& conversion, std::string_view text) {
    // Negative when the text is wider than the field; PutRepeated then writes nothing, and the
    // text is not cut.
    const int padding = conversion.width - int(text.size());
    if (!conversion.leftAligned)
        PutRepeated(sink, ' ', padding);
    Put(sink, text);
    if (conversion.leftAligned)
        PutRepeated(sink, ' ', padding);
}

void PutString(Sink& sink, const Conversion& conversion, const char* text) {
    if (!text)
        text = "(null)";
    if (conversion.width == 0 && conversion.precision < 0) {
        PutUntil(sink, text, '\0');
        return;
    }
    // With a precision the text need not be terminated, so nothing past it may be read.
    int length = 0;
    // The precision is compared before the character is read. A negative one never equals the
    // length, so then only the zero ends the loop.
    while (length != conversion.precision && text[length] != '\0')
        ++length;
    PutField(sink, conversion, {text, size_t(length)});
}

void PutNumber(Sink& sink, const Conversion& conversion, char letter, uint32_t value) {
    // Keeps the low 16 bits: 0xFFFF becomes -1 for 'd' and 65535 for the other letters.
    if (conversion.size == 'h')
        value = letter == 'd' ? uint32_t(int16_t(value)) : uint16_t(value);
    const bool negative = letter == 'd' && int32_t(value) < 0;
    // Unsigned negation also holds for the lowest value: 0x80000000 stays as it is and prints as
    // 2147483648 after the sign.
    if (negative)
        value = -value;

    // Ten digits suffice for any 32-bit value, in decimal or hexadecimal. They are filled in from
    // the end.
    char digits[sizeof "4294967295" - 1];
    char* first = std::end(digits);
    if (letter == 'd' || letter == 'u') {
        // Zero yields no digits here; its "0" comes from the minimum below, so with a precision of
        // 0 it prints none.
        for (; value != 0; value /= 10)
            *--first = char('0' + value % 10);
    } else {
        const char* const alphabet = letter == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
        for (; value != 0; value /= 16)
            *--first = alphabet[value % 16];
    }

    const int count = int(std::end(digits) - first);
    int minimum = conversion.precision;
    if (minimum < 0) {
        const bool fill = conversion.zeroFilled && !conversion.leftAligned;
        // A precision overrides zero filling, and so does left alignment. The sign takes one place
        // of the width: "%05d" with -42 has a minimum of 4, so two zeros are added to give
        // "-0042".
        minimum = std::max(1, fill ? conversion.width - negative : 0);
    }
    // "%6.3d" with 5 leaves 6 - 0 - 3 = 3 spaces, which go before "005".
    const int padding = conversion.width - negative - std::max(count, minimum);

    if (!conversion.leftAligned)
        PutRepeated(sink, ' ', padding);
    if (negative)
        Store(sink, '-');
    PutRepeated(sink, '0', minimum - count);
    for (; first != std::end(digits); ++first)
        Store(sink, *first);
    if (conversion.leftAligned)
        PutRepeated(sink, ' ', padding);
}

} // namespace

// Goes by the length of the view, so a zero byte inside it is stored like any other character.
void Put(Sink& sink, std::string_view text) {
    for (const char character : text)
        PutCharacter(sink, character);
}

void PutRepeated(Sink& sink, char character, int count) {
    for (; count > 0; --count)
        PutCharacter(sink, character);
}

void PrintList(Sink& sink, const char* format, va_list list) {
    Arguments arguments;
    // Arguments are taken from a copy, so the caller's list does not advance and the caller still
    // has to end it.
    va_copy(arguments.list, list);
    while (*(format = PutUntil(sink, format, '%')) != '\0') {
        const Conversion conversion = ParseConversion(++format, arguments);
        const char letter = *format;
        // The format ended inside a conversion: "50%" prints "50".
        if (letter == '\0')
            break;
        ++format;
        if (letter == 's') {
            PutString(sink, conversion, va_arg(arguments.list, const char*));
        } else if (letter == 'X' || letter == 'd' || letter == 'u' || letter == 'x') {
            PutNumber(sink, conversion, letter, va_arg(arguments.list, uint32_t));
        } else {
            // Any other letter prints itself and takes no argument, which is how "%%" gives a
            // percent sign.
            const char character = letter == 'c' ? char(va_arg(arguments.list, int)) : letter;
            PutField(sink, conversion, {&character, 1});
        }
    }
    va_end(arguments.list);
}

void Print(Sink& sink, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    PrintList(sink, format, arguments);
    va_end(arguments);
}

size_t FormatList(char* buffer, size_t size, const char* format, va_list list) {
    // Stopping one short of the buffer's end keeps a place for the zero: with a size of 4, "hello"
    // becomes "hel" and the result is 3.
    Sink sink{buffer, buffer + size - 1};
    PrintList(sink, format, list);
    *sink.next = '\0';
    return sink.next - buffer;
}

size_t Format(char* buffer, size_t size, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const size_t length = FormatList(buffer, size, format, arguments);
    va_end(arguments);
    return length;
}
