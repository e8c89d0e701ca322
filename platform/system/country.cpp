// National language support, for the one country this system has, in its prepared code pages.
#include <algorithm>
#include <climits>

#include "os2/nls.h"
#include "platform/core/guest_memory.h"
#include "platform/system/code_page.h"
#include "platform/system/results.h"

namespace {

constexpr unsigned UnitedStates = 1;

// A letter loses its accent where the code page has no such capital.
constexpr std::u16string_view Small = u"abcdefghijklmnopqrstuvwxyzüéâäàåçêëèïîìæôöòûùÿáíóúñøãðõþýı";
constexpr std::u16string_view Capital =
    u"ABCDEFGHIJKLMNOPQRSTUVWXYZÜÉÂÄÀÅÇÊËÈÏÎÌÆÔÖÒÛÙŸÁÍÓÚÑØÃÐÕÞÝI";
constexpr std::u16string_view Plain = u"ABCDEFGHIJKLMNOPQRSTUVWXYZUEAAAACEEEIIIÆOOOUUYAIOUNOADOÞYI";
static_assert(Small.size() == Capital.size() && Small.size() == Plain.size());

// Tries the accented capital first and the plain one when the code page lacks it. á is 0xA0 in
// both pages: in 850 it becomes Á, 0xB5, but 437 has no Á, so there it becomes A. ÿ becomes Y in
// both. What is not in Small, such as ß, comes back unchanged.
char ToUpper(char c, unsigned codePage) {
    const size_t letter = Small.find(CodePageToUnicode(c, codePage));
    if (letter == Small.npos)
        return c;
    const char capital = UnicodeToCodePage(Capital[letter], codePage);
    // No entry of Capital is itself a question mark, so "?" can only mean that the code page has
    // no such character.
    return capital != '?' ? capital : UnicodeToCodePage(Plain[letter], codePage);
}

// The code page that the country code asks for, 0 standing for the process's own, which is always
// the system's.
template <class Form>
APIRET CheckCountry(const CountryCode<Form>* guestCode, unsigned& codePage) {
    // The structure is copied once and judged from the copy, so the program cannot change it
    // between the check and the use.
    CountryCode<Form> code;
    if (!ReadGuest(guestCode, code))
        return ERROR_INVALID_PARAMETER;
    // The caller gets the page with 0 already resolved, and may use it only if the answer is
    // NO_ERROR, as it is set before the check.
    codePage = code.codepage == 0 ? SystemCodePage : code.codepage;
    const bool isKnown =
        (code.country == 0 || code.country == UnitedStates) && IsPreparedCodePage(codePage);
    return isKnown ? NO_ERROR : ERROR_NO_COUNTRY_OR_CODEPAGE;
}

// These calls store as much of a table as fits, and answer `ifCut` when that is not all.
template <class UInt>
APIRET StoreTable(const std::string& table, PVOID buffer, ULONG size, UInt* actual, APIRET ifCut) {
    // With a table of 12 bytes and a buffer of 8, the first 8 bytes are stored, the count is 8 and
    // the answer is `ifCut`. The count is thus what was stored, in bytes, not what would be
    // needed. It never exceeds the size passed in, so it fits the 16-bit callers' USHORT.
    const std::string part = table.substr(0, size);
    if (const APIRET error = StoreBytes(part, buffer, size))
        return error;
    if (const APIRET error = StoreValue(UInt(part.size()), actual))
        return error;
    return part.size() < table.size() ? ifCut : NO_ERROR;
}

// The current code page, then the prepared ones.
template <class UInt>
APIRET QueryCodePages(ULONG size, UInt* codePages, UInt* actual) {
    // The element type follows the caller's, so the list takes 12 bytes for 32-bit programs and 6
    // for 16-bit ones.
    const UInt list[] = {SystemCodePage, SystemCodePage, MultilingualCodePage};
    return StoreTable(BytesOf(list), codePages, size, actual, ERROR_CPLIST_TOO_SMALL);
}

template <class Form>
APIRET QueryCountry(ULONG size, const CountryCode<Form>* code, CountryInfo<Form>* info,
                    typename Form::UInt* actual) {
    unsigned codePage = 0;
    if (const APIRET error = CheckCountry(code, codePage))
        return error;
    // The reply names the country and code page actually used: a request with 0 for both is
    // answered with 1 and 437.
    const CountryInfo<Form> conventions{.country = UnitedStates,
                                        .codepage = typename Form::UInt(codePage),
                                        .fsDateFmt = 0,
                                        .szCurrency = "$",
                                        .szThousandsSeparator = ",",
                                        .szDecimal = ".",
                                        .szDateSeparator = "-",
                                        .szTimeSeparator = ":",
                                        .fsCurrencyFmt = 0,
                                        .cDecimalPlace = 2,
                                        .fsTimeFmt = 0,
                                        .abReserved1 = {},
                                        .szDataSeparator = ",",
                                        .abReserved2 = {}};
    return StoreTable(BytesOf(conventions), info, size, actual, ERROR_NLS_TABLE_TRUNCATED);
}

// There are no lead bytes, so the list of their ranges is all terminator.
template <class Form>
APIRET QueryLeadBytes(ULONG size, const CountryCode<Form>* code, PSZ ranges) {
    unsigned codePage = 0;
    if (const APIRET error = CheckCountry(code, codePage))
        return error;
    // The whole buffer is cleared, not just the bytes of one terminator.
    return FillGuest(ranges, 0, size) ? NO_ERROR : ERROR_INVALID_PARAMETER;
}

// Works on exactly `size` bytes and does not stop at a zero byte. A letter maps to one byte in
// both code pages, so the text keeps its length and can be replaced in place.
template <class Form>
APIRET MapCase(ULONG size, const CountryCode<Form>* code, PSZ text) {
    unsigned codePage = 0;
    if (const APIRET error = CheckCountry(code, codePage))
        return error;
    // Everything is read before anything is written, so a text that cannot be read in full is left
    // as it was.
    std::string copy(size, '\0');
    if (!ReadGuest(copy.data(), text, size))
        return ERROR_INVALID_PARAMETER;
    std::ranges::transform(copy, copy.begin(), [&](char c) { return ToUpper(c, codePage); });
    if (!WriteGuest(text, copy.data(), size))
        return ERROR_INVALID_PARAMETER;
    return NO_ERROR;
}

// Each character sorts as its capital.
template <class Form>
APIRET QueryWeights(ULONG size, const CountryCode<Form>* code, PSZ weights,
                    typename Form::UInt* actual) {
    unsigned codePage = 0;
    if (const APIRET error = CheckCountry(code, codePage))
        return error;
    std::string table;
    // The counter is an int because an unsigned char could never exceed UCHAR_MAX, and the loop
    // would not end. The result has 256 weights, indexed by character: in 437, a (0x61) weighs
    // 0x41 like A, and é (0x82) weighs 0x90 like É.
    for (int c = 0; c <= UCHAR_MAX; ++c)
        table += ToUpper(c, codePage);
    return StoreTable(table, weights, size, actual, ERROR_NLS_TABLE_TRUNCATED);
}

} // namespace

APIRET DosQueryCp(ULONG size, ULONG* codePages, ULONG* actual) {
    return QueryCodePages(size, codePages, actual);
}

APIRET DosQueryCtryInfo(ULONG size, const COUNTRYCODE* code, COUNTRYINFO* info, ULONG* actual) {
    return QueryCountry(size, code, info, actual);
}

APIRET DosQueryDBCSEnv(ULONG size, const COUNTRYCODE* code, PSZ ranges) {
    return QueryLeadBytes(size, code, ranges);
}

APIRET DosMapCase(ULONG size, const COUNTRYCODE* code, PSZ text) {
    return MapCase(size, code, text);
}

APIRET DosQueryCollate(ULONG size, const COUNTRYCODE* code, PSZ weights, ULONG* actual) {
    return QueryWeights(size, code, weights, actual);
}

// The 16-bit entries share the templates above. Their pointer types select the 16-bit structures
// and a USHORT count, so only the far pointers need converting here.
APIRET16 Dos16GetCp(USHORT size, Far16<USHORT> codePages, Far16<USHORT> actual) {
    return QueryCodePages(size, codePages.Flat(), actual.Flat());
}

APIRET16 Dos16GetCtryInfo(USHORT size, Far16<const COUNTRYCODE16> code, Far16<COUNTRYINFO16> info,
                          Far16<USHORT> actual) {
    return QueryCountry(size, code.Flat(), info.Flat(), actual.Flat());
}

APIRET16 Dos16GetDBCSEv(USHORT size, Far16<const COUNTRYCODE16> code, Far16<char> ranges) {
    return QueryLeadBytes(size, code.Flat(), ranges.Flat());
}

APIRET16 Dos16CaseMap(USHORT size, Far16<const COUNTRYCODE16> code, Far16<char> text) {
    return MapCase(size, code.Flat(), text.Flat());
}

APIRET16 Dos16GetCollate(USHORT size, Far16<const COUNTRYCODE16> code, Far16<char> weights,
                         Far16<USHORT> actual) {
    return QueryWeights(size, code.Flat(), weights.Flat(), actual.Flat());
}
