#include "common/trace_options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>

#include "common/version.h"
#include "os2/profile.h"

namespace {

constexpr std::string_view HexPrefix = "0x";
using StoredText = std::array<char, sizeof "0x00000000">;

StoredText ToStoredText(ULONG value) {
    StoredText text{"0x00000000"};
    for (size_t i = text.size() - 2; value != 0; --i, value >>= 4)
        text[i] = "0123456789ABCDEF"[value & 0xF];
    return text;
}

void PrintNumber(std::string& line, ULONG value) {
    char digits[sizeof "-2147483648"];
    line.append(digits, std::to_chars(digits, std::end(digits), LONG(value)).ptr - digits);
}

// The modules have no 64-bit division, so each digit comes from 32-bit steps over the upper half
// and then the two 16-bit pieces of the lower one, none of which can overflow.
void PrintLength(std::string& line, ULONGLONG value) {
    char digits[sizeof "18446744073709551615"];
    char* first = std::end(digits);
    do {
        const ULONG high = ULONG(value >> 32), low = ULONG(value);
        const ULONG upperPiece = (high % 10) << 16 | low >> 16;
        const ULONG lowerPiece = (upperPiece % 10) << 16 | (low & 0xFFFF);
        *--first = char('0' + lowerPiece % 10);
        value = ULONGLONG(high / 10) << 32 | (upperPiece / 10) << 16 | lowerPiece / 10;
    } while (value != 0);
    line.append(first, std::end(digits));
}

void PrintLimit(std::string& line, ULONGLONG limit) {
    if (limit == 0)
        line += "ALL";
    else
        PrintLength(line, limit);
}

} // namespace

ULONGLONG WrappingLength(const TraceOptions& options) {
    return ULONGLONG(options.fileWrappingLengthHigh) << 32 | options.fileWrappingLength;
}

void SetWrappingLength(TraceOptions& options, ULONGLONG length) {
    options.fileWrappingLength = ULONG(length);
    options.fileWrappingLengthHigh = ULONG(length >> 32);
}

bool ReadOption(const Option& option, TraceOptions& options) {
    // Longer than a valid text, or an overlong one would be cut to a valid length.
    char text[16];
    const ULONG size =
        PrfQueryProfileString(HINI_USERPROFILE, ApplicationName, option.key,
                              ToStoredText(TraceOptions{}.*option.field).data(), text, sizeof text);
    if (size != sizeof(StoredText) || !std::string_view(text, size).starts_with(HexPrefix))
        return false;
    return std::from_chars(text + HexPrefix.size(), text + size - 1, options.*option.field, 16)
               .ec == std::errc{};
}

bool WriteOption(const Option& option, const TraceOptions& options) {
    return PrfWriteProfileString(HINI_USERPROFILE, ApplicationName, option.key,
                                 ToStoredText(options.*option.field).data());
}

bool ReadCustomization(TraceOptions& options) {
    return std::ranges::all_of(CustomizationOptions,
                               [&](const Option& option) { return ReadOption(option, options); });
}

bool WriteCustomization(const TraceOptions& stored, const TraceOptions& options) {
    return std::ranges::all_of(CustomizationOptions, [&](const Option& option) {
        return options.*option.field == stored.*option.field || WriteOption(option, options);
    });
}

std::string OptionLine(const TraceOptions& options) {
    const auto state = [&](ULONG flag) { return options.traceFlags & flag ? "ON" : "OFF"; };
    std::string line;
    PrintLimit(line.append(" -B "), options.maximumBufferLength);
    line.append(" -C ").append(state(TracingControl));
    PrintApiGroups(line.append(" -D "), DosApiGroupTable, options.dosGroupMask);
    line.append(" -E ").append(state(EbcdicTranslation));
    PrintLimit(line.append(" -F "), WrappingLength(options));
    PrintApiGroups(line.append(" -G "), GpiApiGroupTable, options.gpiGroupMask);
    line.append(" -I ").append(state(ApiInterception));
    PrintNumber(line.append(" -L "), options.informationLevel);
    line.append(" -T ").append(state(TimeStamping));
    PrintApiGroups(line.append(" -W "), WinApiGroupTable, options.winGroupMask);
    return line;
}
