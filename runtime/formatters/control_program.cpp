#include "runtime/formatters/control_program.h"

#include "os2/nls.h"
#include "os2/pm.h"
#include "os2/queues.h"
#include "os2/semaphores.h"
#include "os2/system.h"
#include "runtime/fields.h"

namespace {

// Time

constexpr ULONG PaddedDateTimeSize = sizeof(DATETIME) + 1;

void PrintDATETIME(View<DATETIME> time) {
    FIELD(time, hours);
    FIELD(time, minutes);
    FIELD(time, seconds);
    FIELD(time, hundredths);
    FIELD(time, day);
    FIELD(time, month);
    FIELD(time, year);
    FIELD(time, timezone);
    FIELD(time, weekday);
}

void PrintQWORD(View<QWORD> number) {
    FIELD(number, ulLo);
    FIELD(number, ulHi);
}

// Semaphores and queues

void PrintSEMRECORD(View<SEMRECORD> record) {
    FIELD(record, hsemCur);
    FIELD(record, ulUser);
}

void PrintMUXSEM(View<MUXSEM> entry) {
    FIELD(entry, zero);
    FIELD(entry, hsem);
}

void PrintMUXSEMLIST(View<MUXSEMLIST> list) {
    FIELD(list, cmxs);
    PrintElements("amxs", PART(list, amxs), GET(list, cmxs), PrintMUXSEM);
}

void PrintDOSFSRSEM(View<DOSFSRSEM> semaphore) {
    FIELD(semaphore, cb);
    FIELD(semaphore, pid);
    FIELD(semaphore, tid);
    FIELD(semaphore, cUsage);
    FIELD(semaphore, client);
    FIELD(semaphore, sem);
}

void PrintFSRSEM2(View<FSRSEM2> semaphore) {
    FIELD(semaphore, Length);
    FIELD(semaphore, Padding);
    FIELD(semaphore, ProcID);
    FIELD(semaphore, ThrdID);
    FIELD(semaphore, Usage);
    FIELD(semaphore, Client);
    FIELD(semaphore, Timeout);
    FIELD(semaphore, RAMSem);
}

void PrintGRESEMT(View<GRESEMT> semaphore) {
    PrintRow("gs_acIdent", PART(semaphore, gs_acIdent));
    FIELD(semaphore, gs_fcSet);
    FIELD(semaphore, gs_ulProcessThread);
    FIELD(semaphore, gs_ulNestedUseCount);
    FIELD(semaphore, gs_ulWaitingCount);
    FIELD(semaphore, gs_ulUseCount);
    FIELD(semaphore, gs_ulEventHandle);
    FIELD(semaphore, gs_ulCallerAddr);
}

void PrintREQUESTDATA(View<REQUESTDATA> request) {
    FIELD(request, pid);
    FIELD(request, ulData);
}

// Countries and messages

template <class Code>
void PrintCountryCode(View<Code> code) {
    FIELD(code, country);
    FIELD(code, codepage);
}

template <class Info>
void PrintCountryInfo(View<Info> info) {
    PrintCountryCode(info);
    FIELD(info, fsDateFmt);
    FIELD(info, szCurrency);
    FIELD(info, szThousandsSeparator);
    FIELD(info, szDecimal);
    FIELD(info, szDateSeparator);
    FIELD(info, szTimeSeparator);
    FIELD(info, fsCurrencyFmt);
    FIELD(info, cDecimalPlace);
    FIELD(info, fsTimeFmt);
    FIELD(info, szDataSeparator);
}

void PrintWord(PCSZ label, View<USHORT> word) {
    if (word.IsWhole())
        PrintDetailPrefix("%s: 0x%04hX\n", label, word.Value());
}

void PrintMessageCodePages(View<USHORT> words) {
    PrintWord("Code Page Count", words);
    const ULONG count = words.Value();
    for (ULONG number = 1; number <= count && words.Element(number).IsWhole(); ++number)
        PrintDetailPrefix("Code Page %ld: 0x%04hX\n", number, words.Element(number).Value());
    const auto language = As<MessageLanguage>(words.Element(1 + count));
    PrintWord("Language Family", PART(language, family));
    PrintWord("Sublanguage", PART(language, sublanguage));
}

// Error information

template <class Offset>
void PrintErrorMessages(Address block, Address offsets, ULONG count) {
    const Indent deeper;
    ForEachReadable<Offset>(offsets, count, [=](ULONG, View<Offset> offset) {
        if (const Address message = block + offset.Value(); IsReadable(message, 1)) {
            Write(DetailStart{}, Number<Offset>{offset.Value()}, ": ");
            FormatPsz(message);
        }
    });
}

template <class Info>
void PrintErrorInfo(View<Info> info) {
    const auto messages = GET(info, offaoffszMsg);
    const auto data = GET(info, offBinaryData);
    FIELD(info, cbFixedErrInfo);
    FIELD(info, idError);
    FIELD(info, cDetailLevel);
    FIELD(info, offaoffszMsg);
    PrintErrorMessages<decltype(Info::offaoffszMsg)>(info.address, info.address + messages,
                                                     GET(info, cDetailLevel));
    FIELD(info, offBinaryData);
    if (data <= messages)
        FormatHexDump(info.address + data, messages - data);
}

} // namespace

// clang-format off
void FormatCOUNTRYCODE32(PCVOID code)    { FormatStructure(code, PrintCountryCode<COUNTRYCODE>); }
void FormatCOUNTRYCODE16(Pointer16 code) { FormatStructure(code, PrintCountryCode<COUNTRYCODE16>); }
void FormatERRINFO32(PCVOID info)        { FormatContents(info, PrintErrorInfo<ERRINFO>); }
void FormatERRINFO16(Pointer16 info)     { FormatContents(info, PrintErrorInfo<ERRINFO16>); }
void FormatGRESEMT32(PCVOID semaphore)   { FormatStructure(semaphore, PrintGRESEMT); }
void FormatMUXSEMLIST16(Pointer16 list)  { FormatContents(list, PrintMUXSEMLIST); }
void FormatQWORD32(PCVOID number)        { FormatStructure(number, PrintQWORD); }
void FormatQWORD16(Pointer16 number)     { FormatStructure(number, PrintQWORD); }
void FormatREQUESTDATA32(PCVOID request) { FormatStructure(request, PrintREQUESTDATA); }
void FormatSEMRECORD32(PCVOID record)    { FormatStructure(record, PrintSEMRECORD); }
// clang-format on

void FormatDATETIME32(PCVOID time) {
    FormatStructure(time, PrintDATETIME, PaddedDateTimeSize);
}

void FormatDATETIME16(Pointer16 time) {
    FormatStructure(time, PrintDATETIME, PaddedDateTimeSize);
}

void FormatSEMRECORDArray32(PCVOID records, ULONG count) {
    FormatArray(records, count, "SEMRECORD", PrintSEMRECORD, Limit::None);
}

void FormatDOSFSRSEM16(Pointer16 semaphore) {
    FormatStructure(semaphore, PrintDOSFSRSEM, &DOSFSRSEM::cb);
}

void FormatFSRSEM2_16(Pointer16 semaphore) {
    FormatStructure(semaphore, PrintFSRSEM2, &FSRSEM2::Length);
}

void FormatCOUNTRYINFO32(PCVOID info, ULONG size) {
    FormatContents(info, PrintCountryInfo<COUNTRYINFO>, size);
}

void FormatCOUNTRYINFO16(Pointer16 info, USHORT size) {
    FormatContents(info, PrintCountryInfo<COUNTRYINFO16>, size);
}

void FormatMessageCP32(PCVOID buffer, ULONG size) {
    FormatHexDump(buffer, size);
    FormatContents(buffer, PrintMessageCodePages, size);
}
