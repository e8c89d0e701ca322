// National language support: code pages and country information.
#pragma once

#include "os2/errors.h"
#include "os2/types.h"

// Form sets the width of UInt, so that one definition serves both kinds of entry: two fields of 4
// bytes make 8, two of 2 bytes make 4.
template <class Form>
struct OS2_PACKED CountryCode {
    typename Form::UInt country; // 0 stands for the current one, in both fields
    typename Form::UInt codepage;
};
using COUNTRYCODE = CountryCode<Form32>;
using COUNTRYCODE16 = CountryCode<Form16>;
static_assert(sizeof(COUNTRYCODE) == 8 && sizeof(COUNTRYCODE16) == 4);

// Only the first three fields widen with Form. The rest takes 32 bytes in both, which gives 12 +
// 32 = 44 and 6 + 32 = 38.
template <class Form>
struct OS2_PACKED CountryInfo {
    typename Form::UInt country;
    typename Form::UInt codepage;
    typename Form::UInt fsDateFmt;
    CHAR szCurrency[5];
    CHAR szThousandsSeparator[2];
    CHAR szDecimal[2];
    CHAR szDateSeparator[2];
    CHAR szTimeSeparator[2];
    UCHAR fsCurrencyFmt;
    UCHAR cDecimalPlace;
    UCHAR fsTimeFmt;
    USHORT abReserved1[2];
    CHAR szDataSeparator[2];
    USHORT abReserved2[5];
};
using COUNTRYINFO = CountryInfo<Form32>;
using COUNTRYINFO16 = CountryInfo<Form16>;
static_assert(sizeof(COUNTRYINFO) == 44 && sizeof(COUNTRYINFO16) == 38);

// DosQueryMessageCP returns a USHORT count, that many code pages, and then this.
struct OS2_PACKED MessageLanguage {
    // The place of this pair varies with the count: after two code pages of 2 bytes each it begins
    // at byte 6.
    USHORT family;
    USHORT sublanguage;
};
static_assert(sizeof(MessageLanguage) == 4);

// The size is in bytes, not in code pages: room for four takes 16 here, but 8 in Dos16GetCp.
ENTRY(DOSCALLS, 291) APIRET DosQueryCp(ULONG size, ULONG* codePages, ULONG* actual);
ENTRY(NLS, 5)
APIRET DosQueryCtryInfo(ULONG size, const COUNTRYCODE* code, COUNTRYINFO* info, ULONG* actual);
// The ranges are pairs of bytes, the first and last lead byte of each, and a pair of zeros ends
// them.
ENTRY(NLS, 6) APIRET DosQueryDBCSEnv(ULONG size, const COUNTRYCODE* code, PSZ ranges);
// Maps the text in place.
ENTRY(NLS, 7) APIRET DosMapCase(ULONG size, const COUNTRYCODE* code, PSZ text);
ENTRY(NLS, 8)
APIRET DosQueryCollate(ULONG size, const COUNTRYCODE* code, PSZ weights, ULONG* actual);

ENTRY16(DOSCALLS, 130)
APIRET16 Dos16GetCp(USHORT size, Far16<USHORT> codePages, Far16<USHORT> actual);
ENTRY16(NLS, 3)
APIRET16 Dos16GetCtryInfo(USHORT size, Far16<const COUNTRYCODE16> code, Far16<COUNTRYINFO16> info,
                          Far16<USHORT> actual);
ENTRY16(NLS, 4)
APIRET16 Dos16GetDBCSEv(USHORT size, Far16<const COUNTRYCODE16> code, Far16<char> ranges);
ENTRY16(NLS, 1)
APIRET16 Dos16CaseMap(USHORT size, Far16<const COUNTRYCODE16> code, Far16<char> text);
ENTRY16(NLS, 2)
APIRET16 Dos16GetCollate(USHORT size, Far16<const COUNTRYCODE16> code, Far16<char> weights,
                         Far16<USHORT> actual);
