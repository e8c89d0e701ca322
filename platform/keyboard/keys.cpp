/*
 * Turns the bytes that a terminal sends into OS/2 key records, and its mouse reports into clicks.
 * TakeKeys walks the buffer from the front and chooses by the first byte: an escape leads to
 * FromSequence, FromMouseReport or an Alt key, a byte from 0x80 up to UTF-8 decoding, and the rest
 * to FromByte. Scan codes come from constant tables. Nothing is remembered between calls: what is
 * still incomplete stays in the caller's string, which must come back with the later bytes
 * appended.
 */
#include "platform/keyboard/keys.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <optional>
#include <string_view>

#include "os2/keyboard.h"
#include "platform/system/code_page.h"

namespace {

constexpr BYTE Escape = 0x1B, Delete = 0x7F, GreyKey = 0xE0;
constexpr BYTE EnterScan = 0x1C, EscapeScan = 0x01, BackspaceScan = 0x0E, TabScan = 0x0F,
               SpaceScan = 0x39;
constexpr USHORT Shift = LEFTSHIFT, Control = CONTROL | LEFTCONTROL, Alt = ALT | LEFTALT;

struct Typed {
    BYTE scan = 0;
    bool isShifted = false;
};

// The rows of the PC keyboard, each from its first scan code, unshifted and shifted.
constexpr std::array<std::pair<BYTE, std::pair<std::string_view, std::string_view>>, 4> Rows{{
    {0x02, {"1234567890-=", "!@#$%^&*()_+"}},
    {0x10, {"qwertyuiop[]", "QWERTYUIOP{}"}},
    {0x1E, {"asdfghjkl;'`", "ASDFGHJKL:\"~"}},
    {0x2B, {"\\zxcvbnm,./", "|ZXCVBNM<>?"}},
}};

const std::array<Typed, 128> Printable = [] {
    std::array<Typed, 128> table{};
    // Scan codes run on along a row, so the place in the string gives the code: 'e' at index 2 of
    // the row from 0x10 gets 0x12, and so does 'E', marked as shifted. Both strings of a row must
    // be equally long, since the first one's length bounds the loop.
    for (const auto& [first, faces] : Rows)
        for (size_t index = 0; index < faces.first.size(); ++index) {
            table[BYTE(faces.first[index])] = {BYTE(first + index), false};
            table[BYTE(faces.second[index])] = {BYTE(first + index), true};
        }
    table[' '] = {SpaceScan, false};
    return table;
}();

// The cursor block, by the final letter of its sequence or the number before a tilde.
struct GreyKeyCodes {
    BYTE scan;
    // Replaces `scan` while Control is held without Alt.
    BYTE withControl;
};
constexpr GreyKeyCodes Up{0x48, 0x8D}, Down{0x50, 0x91}, Right{0x4D, 0x74}, Left{0x4B, 0x73},
    Home{0x47, 0x77}, End{0x4F, 0x75}, PageUp{0x49, 0x84}, PageDown{0x51, 0x76}, Insert{0x52, 0x92},
    DeleteKey{0x53, 0x93};
constexpr BYTE AltGreyOffset = 0x50; // Alt+Up is 0x98

// F1 to F12 with nothing, Shift, Control and Alt.
constexpr std::array<std::array<BYTE, 4>, 12> FunctionKeys = [] {
    std::array<std::array<BYTE, 4>, 12> table{};
    // F3, at index 2, gets 0x3D alone, 0x56 with Shift, 0x60 with Control and 0x6A with Alt.
    for (BYTE index = 0; index < 10; ++index)
        table[index] = {BYTE(0x3B + index), BYTE(0x54 + index), BYTE(0x5E + index),
                        BYTE(0x68 + index)};
    // F11 and F12 do not continue the runs of the first ten.
    table[10] = {0x85, 0x87, 0x89, 0x8B};
    table[11] = {0x86, 0x88, 0x8A, 0x8C};
    return table;
}();

Key Plain(BYTE character, BYTE scan, USHORT shift = 0) {
    return {character, scan, shift, false};
}

Key FromByte(BYTE byte) {
    switch (byte) {
    case '\r':
    case '\n': // from a pipe or a file
        return Plain('\r', EnterScan);
    case '\t':
        return Plain('\t', TabScan);
    case '\b':
    case Delete:
        return Plain('\b', BackspaceScan);
    case Escape:
        return Plain(Escape, EscapeScan);
    default:
        break;
    }
    // Byte 3 is looked up as 'c', which gives scan code 0x2E, while the character stays 3.
    if (byte >= 1 && byte <= 26) // Ctrl and a letter
        return Plain(byte, Printable['a' + byte - 1].scan, Control);
    if (byte < 0x80) {
        const Typed typed = Printable[byte];
        return Plain(byte, typed.scan, typed.isShifted ? Shift : 0);
    }
    return Plain(byte, 0);
}

// xterm's modifier parameter is 1 plus a bit each for Shift, Alt and Control.
USHORT ShiftOfModifier(int modifier) {
    // Modifier 6 leaves 5, which is Shift and Control; 0 and 1 both mean that nothing is held.
    // Higher bits are ignored.
    const int bits = modifier > 1 ? modifier - 1 : 0;
    return (bits & 1 ? Shift : 0) | (bits & 2 ? Alt : 0) | (bits & 4 ? Control : 0);
}

Key GreyKeyWith(GreyKeyCodes codes, USHORT shift) {
    // Alt wins over Control, and its keys have the character 0 instead of 0xE0.
    if (shift & ALT)
        return {0, BYTE(codes.scan + AltGreyOffset), shift, true};
    return {GreyKey, (shift & CONTROL) ? codes.withControl : codes.scan, shift, true};
}

Key FunctionKeyWith(int number, USHORT shift) {
    // `number` must be from 1 to 12, as nothing checks it here. Of several modifiers Alt counts
    // first, then Control, then Shift.
    const auto& scans = FunctionKeys[number - 1];
    const BYTE scan = (shift & ALT)       ? scans[3]
                      : (shift & CONTROL) ? scans[2]
                      : (shift & Shift)   ? scans[1]
                                          : scans[0];
    return {0, scan, shift, false};
}

// A sequence's meaning, or nothing for one that no key of OS/2's sends.
std::optional<Key> FromSequence(char introducer, std::string_view parameters, char final) {
    // A number that is missing keeps its default, because from_chars leaves the value alone when
    // it finds no digits. "1;5" with the final C becomes {1, 5}, Control and Right; with no
    // parameters the modifier stays 1, for none.
    int numbers[2] = {0, 1};
    const char* next = parameters.data();
    const char* const end = next + parameters.size();
    for (int& number : numbers) {
        next = std::from_chars(next, end, number).ptr;
        if (next == end || *next != ';')
            break;
        ++next;
    }
    const USHORT shift = ShiftOfModifier(numbers[1]);
    // The letters mean the same after either introducer, so Up is found in both ESC [ A and ESC O
    // A.
    switch (final) {
    case 'A':
        return GreyKeyWith(Up, shift);
    case 'B':
        return GreyKeyWith(Down, shift);
    case 'C':
        return GreyKeyWith(Right, shift);
    case 'D':
        return GreyKeyWith(Left, shift);
    case 'H':
        return GreyKeyWith(Home, shift);
    case 'F':
        return GreyKeyWith(End, shift);
    case 'Z':
        return Key{0, TabScan, Shift, false};
    case 'P':
    case 'Q':
    case 'R':
    case 'S':
        return FunctionKeyWith(final - 'P' + 1, shift);
    default:
        break;
    }
    if (introducer != '[' || final != '~')
        return {};
    switch (numbers[0]) {
    case 1:
    case 7:
        return GreyKeyWith(Home, shift);
    case 2:
        return GreyKeyWith(Insert, shift);
    case 3:
        return GreyKeyWith(DeleteKey, shift);
    case 4:
    case 8:
        return GreyKeyWith(End, shift);
    case 5:
        return GreyKeyWith(PageUp, shift);
    case 6:
        return GreyKeyWith(PageDown, shift);
    default:
        break;
    }
    // The numbers skip 16 and 22, so the place in this list tells the key, not a subtraction: 15
    // is F5 and 17 is F6.
    constexpr int FunctionKeyNumbers[] = {11, 12, 13, 14, 15, 17, 18, 19, 20, 21, 23, 24};
    for (int index = 0; index < 12; ++index)
        if (FunctionKeyNumbers[index] == numbers[0])
            return FunctionKeyWith(index + 1, shift);
    return {};
}

// xterm's report of a button in its SGR form: the button, the column and the row, from 1. Motion
// and the wheel are left out, as is a button that OS/2's mouse does not have.
std::optional<Click> FromMouseReport(std::string_view parameters, char final) {
    constexpr int Motion = 32, Wheel = 64, Buttons = 3;
    // The -1 makes a report without a button number fail the test below, and the zeros do so for a
    // missing column or row.
    int numbers[3] = {-1, 0, 0};
    const char* next = parameters.data();
    const char* const end = next + parameters.size();
    for (int& number : numbers) {
        next = std::from_chars(next, end, number).ptr;
        if (next != end)
            ++next;
    }
    const int button = numbers[0];
    if (button < 0 || (button & (Motion | Wheel)) || (button & Buttons) == Buttons ||
        numbers[1] < 1 || numbers[2] < 1 || (final != 'M' && final != 'm'))
        return {};
    // "0;10;5" with the final M is the left button going down at row 4, column 9. The mask drops
    // the modifier bits 4, 8 and 16, so 18 is still button 2.
    return Click{BYTE(button & Buttons), final == 'M', USHORT(numbers[2] - 1),
                 USHORT(numbers[1] - 1)};
}

// The length of a UTF-8 sequence from its first byte; 1 for one that is not valid.
size_t Utf8Length(BYTE first) {
    return first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
}

char32_t DecodeUtf8(std::string_view bytes) {
    // The shift leaves the payload bits of the first byte, five of them for a length of 2: C3 A9
    // gives 3, then 3 << 6 | 0x29, which is 0xE9. Needs at least two bytes.
    char32_t point = BYTE(bytes[0]) & (0x7F >> bytes.size());
    for (size_t index = 1; index < bytes.size(); ++index)
        point = point << 6 | (BYTE(bytes[index]) & 0x3F);
    return point;
}

} // namespace

std::vector<Key> TakeKeys(std::string& bytes, bool isFinal, std::vector<Click>* clicks) {
    std::vector<Key> keys;
    size_t at = 0;
    while (at < bytes.size()) {
        const BYTE first = bytes[at];
        const size_t left = bytes.size() - at;
        if (first == Escape) {
            if (left == 1) {
                // The rest of a sequence may still be on its way, so only the caller can decide
                // that this is the Esc key.
                if (!isFinal)
                    break;
                keys.push_back(FromByte(Escape));
                at += 1;
                continue;
            }
            const char introducer = bytes[at + 1];
            if (introducer != '[' && introducer != 'O') { // Alt and a key
                const Key key = FromByte(introducer);
                // The character is dropped and the scan code tells the key: ESC x becomes 0x2D
                // with Alt, and ESC X has Shift as well.
                keys.push_back({0, key.scan, USHORT(key.shift | Alt), false});
                at += 2;
                continue;
            }
            const bool isMouse = left > 2 && introducer == '[' && bytes[at + 2] == '<';
            // Steps over the '<' of a mouse report too, at which the search for the final letter
            // would otherwise stop.
            size_t end = at + 2 + isMouse;
            while (end < bytes.size() && (std::isdigit(BYTE(bytes[end])) || bytes[end] == ';'))
                ++end;
            if (end == bytes.size()) {
                if (!isFinal)
                    break;
                keys.push_back(FromByte(Escape)); // and what followed is typed text
                at += 1;
                continue;
            }
            if (isMouse) {
                if (const auto click =
                        FromMouseReport({bytes.data() + at + 3, end - at - 3}, bytes[end]);
                    click && clicks)
                    clicks->push_back(*click);
                // The report is consumed even when it yields no click or nobody wants clicks, or
                // its digits would turn up as typed keys. Unknown sequences are dropped whole
                // below for the same reason.
                at = end + 1;
                continue;
            }
            const std::string_view parameters(bytes.data() + at + 2, end - at - 2);
            if (const auto key = FromSequence(introducer, parameters, bytes[end]))
                keys.push_back(*key);
            at = end + 1;
            continue;
        }
        if (first >= 0x80) {
            const size_t length = std::min(Utf8Length(first), left);
            // A character cut off by the end of the buffer waits for its other bytes; with
            // `isFinal` it is decoded from those that are there.
            if (length < Utf8Length(first) && !isFinal)
                break;
            const char32_t point = length > 1 ? DecodeUtf8({bytes.data() + at, length}) : first;
            keys.push_back(Plain(UnicodeToCodePage(point), 0));
            at += length;
            continue;
        }
        keys.push_back(FromByte(first));
        at += 1;
    }
    // `at` stands behind the last thing taken, so an unfinished sequence or character remains at
    // the front. With `isFinal` no branch stops early, and the string ends up empty.
    bytes.erase(0, at);
    return keys;
}
