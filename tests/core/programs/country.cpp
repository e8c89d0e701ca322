// Checks the national language entries in both forms, for each prepared code page, and prints each
// check that fails.
#include <algorithm>
#include <string_view>

#include "os2/errors.h"
#include "os2/lib/call16.h"
#include "os2/lib/text_file.h"
#include "os2/nls.h"

// Asks the 32-bit entries and their 16-bit counterparts for code pages, country data, double-byte
// ranges, case maps and collating weights, and holds both to the same expectations. main goes
// through the accepted pairs of country and code page, then the refused ones, and then the letters
// of each code page. A failed CHECK prints its condition and goes on, so "checked" is printed in
// any case.
#define CHECK(condition) ((condition) || Print("line %d: %s\n", __LINE__, #condition))

using namespace std::string_view_literals;

namespace {

constexpr USHORT Current = 437;

void CheckCodePages() {
    ULONG list[4] = {};
    ULONG actual = 0;
    // The length comes back in bytes: three entries of four bytes make 12, and the fourth stays 0.
    // The current code page comes first, then the prepared ones, so 437 appears twice.
    CHECK(DosQueryCp(sizeof list, list, &actual) == NO_ERROR && actual == 12);
    CHECK(list[0] == Current && list[1] == 437 && list[2] == 850 && list[3] == 0);
    USHORT list16[3] = {};
    USHORT actual16 = 0;
    CHECK(Call16(Dos16GetCp, 6, ToFar16(list16), ToFar16(&actual16)) == NO_ERROR && actual16 == 6);
    CHECK(list16[0] == Current && list16[1] == 437 && list16[2] == 850);
}

// Everything that a country code is given to, in both forms, answers `expected`.
void CheckCountry(USHORT country, USHORT codePage, APIRET expected) {
    const COUNTRYCODE code{country, codePage};
    const COUNTRYCODE16 code16{country, codePage};
    // Code page 0 asks for the current one, and the answer must name that one instead of 0.
    const USHORT answered = codePage != 0 ? codePage : Current;
    COUNTRYINFO info{};
    ULONG actual = 0;
    const APIRET error = DosQueryCtryInfo(sizeof info, &code, &info, &actual);
    CHECK(error == expected);
    if (error == NO_ERROR)
        CHECK(actual == sizeof info && info.country == 1 && info.codepage == answered &&
              info.szDateSeparator == "-"sv);
    COUNTRYINFO16 info16{};
    USHORT actual16 = 0;
    const APIRET16 error16 = Call16(Dos16GetCtryInfo, sizeof info16, ToFar16(&code16),
                                    ToFar16(&info16), ToFar16(&actual16));
    CHECK(error16 == expected);
    if (error16 == NO_ERROR)
        CHECK(actual16 == sizeof info16 && info16.codepage == answered);

    // The text holds a single zero, its terminator, so four zeros show that the call has cleared
    // the whole buffer.
    char ranges[4] = "xyz";
    CHECK(DosQueryDBCSEnv(sizeof ranges, &code, ranges) == expected);
    char ranges16[4] = "xyz";
    CHECK(Call16(Dos16GetDBCSEv, sizeof ranges16, ToFar16(&code16), ToFar16(ranges16)) == expected);
    if (expected == NO_ERROR)
        CHECK(std::ranges::count(ranges, 0) == 4 && std::ranges::count(ranges16, 0) == 4);

    char text[] = "a";
    CHECK(DosMapCase(1, &code, text) == expected);
    CHECK(Call16(Dos16CaseMap, 1, ToFar16(&code16), ToFar16(text)) == expected);
    char weights[256];
    CHECK(DosQueryCollate(sizeof weights, &code, weights, &actual) == expected);
    CHECK(Call16(Dos16GetCollate, sizeof weights, ToFar16(&code16), ToFar16(weights),
                 ToFar16(&actual16)) == expected);
}

// A letter keeps its accent where the code page has its capital.
void CheckCaseMap(USHORT codePage, std::string_view small, std::string_view capital) {
    const COUNTRYCODE code{0, codePage};
    const COUNTRYCODE16 code16{0, codePage};
    // Filled with zeros and longer than any sample, because copy adds no terminator and the
    // comparison below needs one.
    char text[16] = {};
    small.copy(text, sizeof text);
    CHECK(DosMapCase(small.size(), &code, text) == NO_ERROR && text == capital);
    // The first call has changed the text in place, so the second form needs the small letters
    // again.
    small.copy(text, sizeof text);
    CHECK(Call16(Dos16CaseMap, small.size(), ToFar16(&code16), ToFar16(text)) == NO_ERROR &&
          text == capital);

    char weights[256] = {};
    ULONG actual = 0;
    CHECK(DosQueryCollate(sizeof weights, &code, weights, &actual) == NO_ERROR && actual == 256);
    char weights16[256] = {};
    USHORT actual16 = 0;
    CHECK(Call16(Dos16GetCollate, sizeof weights16, ToFar16(&code16), ToFar16(weights16),
                 ToFar16(&actual16)) == NO_ERROR &&
          actual16 == 256);
    for (size_t at = 0; at < small.size(); ++at) {
        // Without the cast, a byte above 0x7F could become a negative index.
        const auto code = static_cast<unsigned char>(small[at]);
        // A small letter weighs as much as its capital: 'a' has the weight 0x41, the code of 'A'.
        CHECK(weights[code] == capital[at] && weights16[code] == capital[at]);
    }
}

} // namespace

int main(int, char**) {
    CheckCodePages();
    // Country 0 and country 1 must both be answered with country 1.
    for (const USHORT codePage : {0, 437, 850}) {
        CheckCountry(0, codePage, NO_ERROR);
        CheckCountry(1, codePage, NO_ERROR);
    }
    // Two code pages that are not prepared, then a country that is refused although its code page
    // is prepared.
    CheckCountry(0, 863, ERROR_NO_COUNTRY_OR_CODEPAGE);
    CheckCountry(0, 1, ERROR_NO_COUNTRY_OR_CODEPAGE);
    CheckCountry(49, 850, ERROR_NO_COUNTRY_OR_CODEPAGE);

    // é à á ø|¢ þ ß ÿ ı ░ and what they become
    const std::string_view small437 = "az\x82\x85\xA0\x9B\x98\xE1\xB0";
    // The literal is split because the letters A after \x90 would otherwise be read as more of its
    // hexadecimal digits.
    CheckCaseMap(0, small437,
                 "AZ\x90"
                 "AA\x9BY\xE1\xB0");
    CheckCaseMap(437, small437,
                 "AZ\x90"
                 "AA\x9BY\xE1\xB0");
    // Here 0x85 becomes 0xB7, where code page 437 has no such capital and gives a plain A.
    CheckCaseMap(850, "az\x82\x85\xA0\x9B\xE7\x98\xD5\xE1\xB0", "AZ\x90\xB7\xB5\x9D\xE8YI\xE1\xB0");
    Print("checked\n");
    return 0;
}
