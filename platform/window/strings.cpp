// Strings and messages from a module's resources, and case and code pages for windowed programs.
#include <cstring>

#include "os2/nls.h"
#include "os2/pm_strings.h"
#include "platform/core/guest_memory.h"
#include "platform/system/code_page.h"
#include "platform/window/resources.h"

namespace pm {
namespace {

constexpr ULONG StringsPerBundle = 16;

// A bundle holds 16 strings after its code page, each led by its length with the zero.
LONG LoadFromBundle(USHORT type, HMODULE module, ULONG id, LONG size, PSZ buffer) {
    const Locked locked;
    if (size <= 0)
        return Fail(PMERR_PARAMETER_OUT_OF_RANGE);
    // Bundles count from 1. String 35 is in bundle 35 / 16 + 1 = 3, at index 35 % 16 = 3.
    std::optional<Resource> bundle = LoadResource(module, type, id / StringsPerBundle + 1);
    if (!bundle)
        return 0;
    bundle->Read<USHORT>();
    std::string text;
    // Lengths vary, so the strings before the wanted one have to be read to find it: index 3 takes
    // four reads, and the last one stays in `text`.
    for (ULONG index = 0; index <= id % StringsPerBundle && !bundle->bad; ++index)
        text = bundle->ReadBytes(bundle->Read<BYTE>());
    if (!bundle->IsSound())
        return 0;
    // A length of 0 marks an id without a string. An empty string that is present has length 1 for
    // its zero, and passes.
    if (text.empty())
        return Fail(PMERR_RESOURCE_NOT_FOUND);
    // Cut at the zero or at the room in the buffer. With a size of 5, "Hello" becomes "Hell" and
    // its zero, and the result is 4.
    text = text.substr(0, std::min(text.find('\0'), size_t(size - 1)));
    if (!WriteGuest(buffer, text.c_str(), text.size() + 1))
        return Fail(PMERR_PARAMETER_OUT_OF_RANGE);
    return text.size();
}

bool IsKnownCodePage(ULONG codePage) {
    // 0 stands for the system's own page, as WinCpTranslateString resolves it.
    return codePage == 0 || IsPreparedCodePage(codePage);
}

} // namespace
} // namespace pm

using namespace pm;

LONG WinLoadString(HAB, HMODULE module, ULONG id, LONG size, PSZ buffer) {
    return LoadFromBundle(RT_STRING, module, id, size, buffer);
}

LONG WinLoadMessage(HAB, HMODULE module, ULONG id, LONG size, PSZ buffer) {
    return LoadFromBundle(RT_MESSAGE, module, id, size, buffer);
}

ULONG WinUpper(HAB, ULONG codePage, ULONG country, PSZ text) {
    std::string upper;
    if (!ReadGuestString(text, upper))
        return Fail(PMERR_INVALID_STRING_PARM);
    const COUNTRYCODE code{country, codePage};
    if (!IsKnownCodePage(codePage) || DosMapCase(upper.size(), &code, upper.data()) != NO_ERROR)
        return Fail(PMERR_INVALID_SRC_CODEPAGE);
    // Mapped in a copy and written back over the original. The length is the same, so the
    // program's closing zero is still in place and is not written.
    return WriteGuest(text, upper.data(), upper.size()) ? upper.size()
                                                        : Fail(PMERR_INVALID_STRING_PARM);
}

ULONG WinUpperChar(HAB, ULONG codePage, ULONG country, ULONG character) {
    char upper = char(character);
    const COUNTRYCODE code{country, codePage};
    if (!IsKnownCodePage(codePage) || DosMapCase(1, &code, &upper) != NO_ERROR)
        return Fail(PMERR_INVALID_SRC_CODEPAGE);
    // Through BYTE, as a signed char of 0xE4 would widen to 0xFFFFFFE4.
    return BYTE(upper);
}

ULONG WinQueryCp(HMQ) {
    return SystemCodePage;
}

// Bytes compare as the code page orders them, which for both prepared pages is their order.
ULONG WinCompareStrings(HAB, ULONG codePage, ULONG, PCSZ first, PCSZ second, ULONG) {
    std::string one, other;
    if (!IsKnownCodePage(codePage))
        return Fail(PMERR_INVALID_SRC_CODEPAGE, WCS_ERROR);
    if (!ReadGuestString(first, one) || !ReadGuestString(second, other))
        return Fail(PMERR_INVALID_STRING_PARM, WCS_ERROR);
    // std::string compares bytes as unsigned, so those from 0x80 up come after ASCII, and a string
    // comes before a longer one that it begins.
    const int order = one.compare(other);
    return order == 0 ? WCS_EQ : order < 0 ? WCS_LT : WCS_GT;
}

BOOL WinCpTranslateString(HAB, ULONG from, PCSZ source, ULONG to, ULONG size, PSZ target) {
    std::string text;
    if (!IsKnownCodePage(from))
        return Fail(PMERR_INVALID_SRC_CODEPAGE);
    if (!IsKnownCodePage(to))
        return Fail(PMERR_INVALID_DST_CODEPAGE);
    // A size of 0 is refused before 1 is taken from it below, which would wrap and lift the limit.
    if (!size || !ReadGuestString(source, text))
        return Fail(PMERR_INVALID_STRING_PARM);
    // Each byte translates to one byte, so the text can be cut beforehand: a size of 4 leaves
    // "win" of "window", plus the zero.
    text.resize(std::min<size_t>(text.size(), size - 1));
    for (char& code : text)
        code = UnicodeToCodePage(CodePageToUnicode(code, from ? from : SystemCodePage),
                                 to ? to : SystemCodePage);
    return WriteGuest(target, text.c_str(), text.size() + 1) || Fail(PMERR_INVALID_STRING_PARM);
}
