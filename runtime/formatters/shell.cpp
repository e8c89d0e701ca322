#include "runtime/formatters/shell.h"

#include "os2/pm_help.h"
#include "os2/pm_shell.h"
#include "os2/profile.h"
#include "runtime/fields.h"
#include "runtime/formatters/window_printers.h"

namespace {

template <class Table>
void PrintHELPTABLE(View<Table> entry) {
    FIELD(entry, idAppWindow);
    FIELD_BY(entry, phstHelpSubTable, FormatAddress);
    FIELD(entry, idExtPanel);
}

template <class Init>
void PrintHELPINIT(View<Init> init) {
    constexpr bool Is16 = std::is_same_v<Init, HELPINIT16>;
    FIELD(init, cb);
    FIELD(init, ulReturnCode);
    FIELD(init, pszTutorialName);
    FIELD(init, phtHelpTable);
    FormatContents(GET(init, phtHelpTable),
                   PrintHELPTABLE<std::conditional_t<Is16, HELPTABLE16, HELPTABLE>>);
    FIELD(init, hmodHelpTableModule);
    FIELD(init, hmodAccelActionBarModule);
    FIELD(init, idAccelTable);
    FIELD(init, idActionBar);
    FIELD(init, pszHelpWindowTitle);
    if constexpr (Is16)
        FIELD(init, usShowPanelId);
    else
        FIELD(init, fShowPanelId);
    FIELD(init, pszHelpLibraryName);
}

template <class Control>
void PrintSWCNTRL(View<Control> control) {
    FIELD(control, hwnd);
    FIELD(control, hwndIcon);
    FIELD(control, hprog);
    FIELD(control, idProcess);
    FIELD(control, idSession);
    FIELD(control, uchVisibility);
    FIELD(control, fbJump);
    FIELD(control, szSwtitle);
    FIELD(control, bProgType);
}

template <class Entry>
void PrintSWENTRY(View<Entry> entry) {
    FIELD(entry, hswitch);
    NESTED(entry, swctl, PrintSWCNTRL);
}

template <class Block>
void PrintSWBLOCK(View<Block> head) {
    const ULONG count = GET(head, cswentry);
    const auto block = ReadWithTail<Block>(head.address, head.size, [=](auto) {
        return SizeOfArray(count, sizeof(Block::aswentry[0]));
    });
    FIELD(block, cswentry);
    PrintElements("aswentry", PART(block, aswentry), count,
                  PrintSWENTRY<std::remove_extent_t<decltype(Block::aswentry)>>);
}

template <class Type>
void PrintPROGTYPE(View<Type> type) {
    FIELD(type, progc);
    FIELD(type, fbVisible);
}

template <class Details>
void PrintPROGDETAILS(View<Details> program) {
    constexpr bool IsPadded = std::is_same_v<Details, PROGDETAILS16>;
    FIELD(program, Length);
    NESTED(program, progt, PrintPROGTYPE);
    if constexpr (IsPadded)
        PrintRow("pad1", PART(program, pad1));
    FIELD(program, pszTitle);
    FIELD(program, pszExecutable);
    FIELD(program, pszParameters);
    FIELD(program, pszStartupDir);
    FIELD(program, pszIcon);
    FIELD(program, pszEnvironment);
    NESTED(program, swpInitial, PrintSWP);
    if constexpr (IsPadded)
        PrintRow("pad2", PART(program, pad2));
}

template <class Title>
void PrintPROGTITLE(View<Title> program) {
    FIELD(program, hprog);
    NESTED(program, progt, PrintPROGTYPE);
    if constexpr (std::is_same_v<Title, PROGTITLE16>)
        PrintRow("pad1", PART(program, pad1));
    FIELD(program, pszTitle);
}

void PrintPROGRAMENTRY(View<PROGRAMENTRY> program) {
    FIELD(program, hprog);
    NESTED(program, progt, PrintPROGTYPE);
    FIELD(program, szTitle);
}

void PrintXYWINSIZE(View<XYWINSIZE> window) {
    FIELD(window, x);
    FIELD(window, y);
    FIELD(window, cx);
    FIELD(window, cy);
    FIELD(window, fsWindow);
}

void PrintPIBSTRUCT(View<PIBSTRUCT> program) {
    if (!PART(program, progt).IsWhole())
        return;
    PrintDetailPrefix("progt: \n"); // this heading alone ends in a blank
    PrintBelow(PART(program, progt), PrintPROGTYPE);
    FIELD(program, szTitle);
    FIELD(program, szIconFileName);
    FIELD(program, szExecutable);
    FIELD(program, szStartupDir);
    NESTED(program, xywinInitial, PrintXYWINSIZE);
    FIELD(program, res1);
    FIELD(program, res2);
    FIELD(program, cchEnvironmentVars);
    FIELD(program, pchEnvironmentVars);
    FormatHexDump(GET(program, pchEnvironmentVars), GET(program, cchEnvironmentVars));
    FIELD(program, cchProgramParameter);
    FIELD(program, pchProgramParameter);
    FormatHexDump(GET(program, pchProgramParameter), GET(program, cchProgramParameter));
}

template <class Profile>
void PrintPRFPROFILE(View<Profile> names) {
    FIELD(names, cchUserName);
    FIELD(names, pszUserName);
    FIELD(names, cchSysName);
    FIELD(names, pszSysName);
}

} // namespace

// clang-format off
void FormatHELPTABLE32(PCVOID table)    { FormatStructure(table, PrintHELPTABLE<HELPTABLE>); }
void FormatHELPTABLE16(Pointer16 table) { FormatStructure(table, PrintHELPTABLE<HELPTABLE16>); }
void FormatPRFPROFILE32(PCVOID names)   { FormatStructure(names, PrintPRFPROFILE<PRFPROFILE>); }
void FormatSWCNTRL32(PCVOID control)    { FormatStructure(control, PrintSWCNTRL<SWCNTRL>); }
void FormatSWCNTRL16(Pointer16 control) { FormatStructure(control, PrintSWCNTRL<SWCNTRL16>); }
// clang-format on

void FormatPRFPROFILE16(Pointer16 names) {
    FormatStructure(names, PrintPRFPROFILE<PRFPROFILE16>);
}

void FormatHELPINIT32(PCVOID init) {
    FormatStructure(init, PrintHELPINIT<HELPINIT>, &HELPINIT::cb);
}

void FormatHELPINIT16(Pointer16 init) {
    FormatStructure(init, PrintHELPINIT<HELPINIT16>, &HELPINIT16::cb);
}

void FormatPROGDETAILS32(PCVOID program) {
    FormatStructure(program, PrintPROGDETAILS<PROGDETAILS>, &PROGDETAILS::Length);
}

void FormatPROGDETAILS16(Pointer16 program) {
    FormatStructure(program, PrintPROGDETAILS<PROGDETAILS16>, &PROGDETAILS16::Length);
}

void FormatSWBLOCK32(PCVOID block) {
    FormatStructure(block, PrintSWBLOCK<SWBLOCK>, sizeof(SWBLOCK::cswentry));
}

void FormatSWBLOCK16(Pointer16 block) {
    FormatStructure(block, PrintSWBLOCK<SWBLOCK16>, sizeof(SWBLOCK16::cswentry));
}

void FormatHPROGARRAY16(Pointer16 handles, ULONG count) {
    FormatPointer(handles);
    FormatElements<HPROGRAM>(handles, count, Limit::None, [](ULONG index, View<HPROGRAM> handle) {
        PrintIndexed("ahprog", index, handle);
    });
}

void FormatPIBSTRUCT16(Pointer16 program, USHORT size) {
    FormatContents(program, PrintPIBSTRUCT, size);
}

void FormatPROGRAMENTRYArray16(Pointer16 programs, USHORT count) {
    FormatArray(programs, count, "PROGRAMENTRY", PrintPROGRAMENTRY, Limit::None);
}

void FormatPROGTITLEArray32(PCVOID programs, ULONG count) {
    FormatArray(programs, count, "PROGTITLE", PrintPROGTITLE<PROGTITLE>, Limit::None);
}

void FormatPROGTITLEArray16(Pointer16 programs, ULONG count) {
    FormatArray(programs, count, "PROGTITLE", PrintPROGTITLE<PROGTITLE16>, Limit::None);
}
