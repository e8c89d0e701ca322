// The Control Program's structures for processes, threads and sessions.
#include "os2/debugging.h"
#include "os2/modules.h"
#include "os2/process.h"
#include "os2/sessions.h"
#include "runtime/fields.h"
#include "runtime/formatters/control_program.h"
#include "runtime/thread_record.h"

namespace {

void PrintPIB(View<PIB> process) {
    FIELD(process, pib_ulpid);
    FIELD(process, pib_ulppid);
    FIELD(process, pib_hmte);
    FIELD_BY(process, pib_pchcmd, FormatPszList);
    FIELD_BY(process, pib_pchenv, FormatPszList);
    FIELD(process, pib_flstatus);
    FIELD(process, pib_ultype);
}

void PrintTIB2(View<TIB2> thread) {
    FIELD(thread, tib2_ultid);
    FIELD(thread, tib2_ulpri);
    FIELD(thread, tib2_version);
    FIELD(thread, tib2_usMCCount);
    FIELD(thread, tib2_fMCForceFlag);
}

// While the record is written its own fault handler heads the running thread's chain, where the
// program never sees it.
void PrintTIB(View<TIB> thread) {
    const auto chain = PART(thread, tib_pexchain);
    if (chain.IsWhole()) {
        StartField("tib_pexchain");
        const PVOID head = chain.Value();
        const auto tib2 = PART(thread, tib_ptib2);
        const bool isRunning = tib2.IsWhole() && tib2.Value() == &CurrentTib2();
        const auto* const own = isRunning ? ProgramHandlerChain(head) : head;
        FormatAddress(Address(own));
    }
    FIELD_BY(thread, tib_pstack, FormatAddress);
    FIELD_BY(thread, tib_pstacklimit, FormatAddress);
    FIELD_BY(thread, tib_ptib2, FormatAddress);
    FormatContents(GET(thread, tib_ptib2), PrintTIB2);
    FIELD(thread, tib_version);
    FIELD(thread, tib_ordinal);
}

void PrintTHREADCREATE(View<THREADCREATE> thread) {
    FIELD(thread, cbSize);
    FIELD_BY(thread, pTid, FormatPULong);
    FIELD(thread, pfnStart);
    FIELD(thread, lParam);
    FIELD(thread, lFlag);
    FIELD(thread, pStack);
    FIELD(thread, cbStack);
}

void PrintMPAFFINITY(View<MPAFFINITY> affinity) {
    PrintRow("mask", PART(affinity, mask));
}

template <class Codes>
void PrintResultCodes(View<Codes> codes) {
    FIELD(codes, codeTerminate);
    FIELD(codes, codeResult);
}

void PrintPIDINFO(View<PIDINFO> ids) {
    FIELD(ids, pid);
    FIELD(ids, tid);
    FIELD(ids, pidParent);
}

void PrintGINFOSEG(View<GINFOSEG> global) {
    FIELD(global, time);
    FIELD(global, msecs);
    FIELD(global, hour);
    FIELD(global, minutes);
    FIELD(global, seconds);
    FIELD(global, hundredths);
    FIELD(global, timezone);
    FIELD(global, cusecTimerInterval);
    FIELD(global, day);
    FIELD(global, month);
    FIELD(global, year);
    FIELD(global, weekday);
    FIELD(global, uchMajorVersion);
    FIELD(global, uchMinorVersion);
    FIELD(global, chRevisionLetter);
    FIELD(global, sgCurrent);
    FIELD(global, sgMax);
    FIELD(global, cHugeShift);
    FIELD(global, fProtectModeOnly);
    FIELD(global, pidForeground);
    FIELD(global, fDynamicSched);
    FIELD(global, csecMaxWait);
    FIELD(global, cmsecMinSlice);
    FIELD(global, cmsecMaxSlice);
    FIELD(global, bootdrive);
    PrintDetailPrefix("amecRAS:\n");
    FormatHexDump(PART(global, amecRAS).address, sizeof(GINFOSEG::amecRAS));
    FIELD(global, csgWindowableVioMax);
    FIELD(global, csgPMMax);
}

void PrintLINFOSEG(View<LINFOSEG> local) {
    FIELD(local, pidCurrent);
    FIELD(local, pidParent);
    FIELD(local, prtyCurrent);
    FIELD(local, tidCurrent);
    FIELD(local, sgCurrent);
    FIELD(local, rfProcStatus);
    FIELD(local, dummy1);
    FIELD(local, fForeground);
    FIELD(local, typeProcess);
    FIELD(local, dummy2);
    FIELD(local, selEnvironment);
    FIELD(local, offCmdLine);
    FIELD(local, cbDataSegment);
    FIELD(local, cbStack);
    FIELD(local, cbHeap);
    FIELD(local, hmod);
    FIELD(local, selDS);
}

void PrintPTRACEBUF(View<PTRACEBUF> buffer) {
    FIELD(buffer, PID);
    FIELD(buffer, TID);
    FIELD(buffer, Cmd);
    FIELD(buffer, Value);
    FIELD(buffer, OffV);
    FIELD(buffer, SegV);
    FIELD(buffer, MTE);
}

void PrintQMRESULT(View<QMRESULT> module) {
    FIELD(module, seg);
    FIELD(module, hmte);
    FIELD(module, name);
}

template <class Data>
void PrintStartData(View<Data> start) {
    FIELD(start, Length);
    FIELD(start, Related);
    FIELD(start, FgBg);
    FIELD(start, TraceOpt);
    FIELD(start, PgmTitle);
    FIELD(start, PgmName);
    FIELD(start, PgmInputs);
    FIELD(start, TermQ);
    FIELD(start, Environment);
    FIELD(start, InheritOpt);
    FIELD(start, SessionType);
    FIELD(start, IconFile);
    FIELD(start, PgmHandle);
    FIELD(start, PgmControl);
    FIELD(start, InitXPos);
    FIELD(start, InitYPos);
    FIELD(start, InitXSize);
    FIELD(start, InitYSize);
    FIELD(start, Reserved);
    FIELD_BY(start, ObjectBuffer, FormatAddress);
    if (PART(start, ObjectBuffLen).IsWhole())
        FormatHexDump(GET(start, ObjectBuffer), GET(start, ObjectBuffLen));
    FIELD(start, ObjectBuffLen);
}

void PrintSTATUSDATA(View<STATUSDATA> status) {
    FIELD(status, Length);
    FIELD(status, SelectInd);
    FIELD(status, BondInd);
}

void PrintREGISTERDATA(View<REGISTERDATA> driver) {
    FIELD(driver, Length);
    FIELD(driver, NotifType);
    FIELD(driver, DDName);
}

} // namespace

// clang-format off
void FormatGINFOSEG16(Pointer16 global)  { FormatContents(global, PrintGINFOSEG); }
void FormatLINFOSEG16(Pointer16 local)   { FormatContents(local, PrintLINFOSEG); }
void FormatMPAFFINITY32(PCVOID affinity) { FormatStructure(affinity, PrintMPAFFINITY); }
void FormatPIB32(PCVOID process)         { FormatContents(process, PrintPIB); }
void FormatPIDINFO16(Pointer16 ids)      { FormatContents(ids, PrintPIDINFO); }
void FormatPTRACEBUF16(Pointer16 buffer) { FormatContents(buffer, PrintPTRACEBUF); }
void FormatQMRESULT16(Pointer16 module)  { FormatStructure(module, PrintQMRESULT); }
void FormatRESULTCODES32(PCVOID codes)   { FormatStructure(codes, PrintResultCodes<RESULTCODES>); }
void FormatTIB32(PCVOID thread)          { FormatContents(thread, PrintTIB); }
// clang-format on

void FormatRESULTCODES16(Pointer16 codes) {
    FormatStructure(codes, PrintResultCodes<RESULTCODES16>);
}

void FormatTHREADCREATE32(PCVOID thread) {
    FormatStructure(thread, PrintTHREADCREATE, &THREADCREATE::cbSize);
}

void FormatSTARTDATA32(PCVOID start) {
    FormatStructure(start, PrintStartData<STARTDATA>, &STARTDATA::Length);
}

void FormatSTARTDATA16(Pointer16 start) {
    FormatStructure(start, PrintStartData<STARTDATA16>, &STARTDATA16::Length);
}

void FormatSTATUSDATA32(PCVOID status) {
    FormatStructure(status, PrintSTATUSDATA, &STATUSDATA::Length);
}

void FormatSTATUSDATA16(Pointer16 status) {
    FormatStructure(status, PrintSTATUSDATA, &STATUSDATA::Length);
}

// The address comes flat, but is shown as the 16-bit program passed it.
void FormatREGISTERDATA16(PCVOID driver) {
    FormatPointer(ToFar16(driver));
    FormatContents(driver, PrintREGISTERDATA);
}
