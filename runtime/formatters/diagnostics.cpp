#include "runtime/formatters/diagnostics.h"

#include "os2/debugging.h"
#include "os2/exceptions.h"
#include "runtime/fields.h"

namespace {

// Exceptions

// A program that raises an exception may pass more words than the record declares.
constexpr ULONG MostExceptionWords = 15;

void PrintFloatingPointContext(View<CONTEXTRECORD> context) {
    PrintNumbers("ctx_env", PART(context, ctx_env),
                 std::extent_v<decltype(CONTEXTRECORD::ctx_env)>);
    for (ULONG index = 0; index < std::extent_v<decltype(CONTEXTRECORD::ctx_stack)>; ++index) {
        const FPREG number = PART(context, ctx_stack).Element(index).Value();
        PrintDetailPrefix("ctx_stack[ %ld ]: losig = 0x%08lX, hisig = 0x%08lX, signexp = 0x%04hX\n",
                          index, number.losig, number.hisig, number.signexp);
    }
}

void PrintCONTEXTRECORD(View<CONTEXTRECORD> context, UCHAR groups) {
    FIELD(context, ContextFlags);
    if (groups & CONTEXT_FLOATING_POINT)
        PrintFloatingPointContext(context);
    if (groups & CONTEXT_SEGMENTS) {
        FIELD(context, ctx_SegGs);
        FIELD(context, ctx_SegFs);
        FIELD(context, ctx_SegEs);
        FIELD(context, ctx_SegDs);
    }
    if (groups & CONTEXT_INTEGER) {
        FIELD(context, ctx_RegEdi);
        FIELD(context, ctx_RegEsi);
        FIELD(context, ctx_RegEax);
        FIELD(context, ctx_RegEbx);
        FIELD(context, ctx_RegEcx);
        FIELD(context, ctx_RegEdx);
    }
    if (groups & CONTEXT_CONTROL) {
        FIELD(context, ctx_RegEbp);
        FIELD(context, ctx_RegEip);
        FIELD(context, ctx_SegCs);
        FIELD(context, ctx_EFlags);
        FIELD(context, ctx_RegEsp);
        FIELD(context, ctx_SegSs);
    }
}

void PrintRegistration(View<EXCEPTIONREGISTRATIONRECORD> registration) {
    FIELD_BY(registration, prev_structure, FormatAddress);
    FIELD(registration, ExceptionHandler);
}

void PrintReport(View<EXCEPTIONREPORTRECORD> report) {
    FIELD(report, ExceptionNum);
    FIELD(report, fHandlerFlags);
    FIELD_BY(report, NestedExceptionReportRecord, FormatAddress);
    FIELD_BY(report, ExceptionAddress, FormatPfn);
    FIELD(report, cParameters);
    ForEachReadable<ULONG>(
        PART(report, ExceptionInfo).address, std::min(GET(report, cParameters), MostExceptionWords),
        [](ULONG index, View<ULONG> word) { PrintIndexed("ExceptionInfo", index, word); });
}

// Debugging

void PrintSegment(PCSZ name, View<DebugSegment> view) {
    const DebugSegment segment = view.Value();
    PrintDetailPrefix("%sLim = 0x%08lX\n", name, segment.Lim);
    PrintDetailPrefix("%sBase = 0x%08lX\n", name, segment.Base);
    PrintDetailPrefix("%sAcc = 0x%02X\n", name, segment.Acc);
    PrintDetailPrefix("%sAtr = 0x%02X\n", name, segment.Atr);
    PrintDetailPrefix("%s = 0x%04hX\n", name, segment.selector);
}

void PrintDebugBuffer(View<DebugBuffer> buffer) {
    FIELD(buffer, Pid);
    FIELD(buffer, Tid);
    FIELD(buffer, Cmd);
    FIELD(buffer, Value);
    FIELD(buffer, Addr);
    FIELD(buffer, Buffer);
    FIELD(buffer, Len);
    FIELD(buffer, Index);
    FIELD(buffer, MTE);
    FIELD(buffer, EAX);
    FIELD(buffer, ECX);
    FIELD(buffer, EDX);
    FIELD(buffer, EBX);
    FIELD(buffer, ESP);
    FIELD(buffer, EBP);
    FIELD(buffer, ESI);
    FIELD(buffer, EDI);
    FIELD(buffer, EFlags);
    FIELD(buffer, EIP);
    PrintSegment("CS", PART(buffer, CS));
    PrintSegment("DS", PART(buffer, DS));
    PrintSegment("ES", PART(buffer, ES));
    PrintSegment("FS", PART(buffer, FS));
    PrintSegment("GS", PART(buffer, GS));
    PrintSegment("SS", PART(buffer, SS));
}

// Profiling

void PrintPDR(View<PDR> record) {
    FIELD(record, bFunc);
    FIELD(record, iThread);
    FIELD(record, laddrModule);
    FIELD(record, cbDumpData);
    FIELD(record, abDumpData);
}

void PrintPDRWithData(View<PDR> record) {
    PrintPDR(record);
    FormatHexDump(GET(record, abDumpData), GET(record, cbDumpData));
}

void PrintRange(View<PROF_RANGE> range) {
    FIELD(range, laddrRange);
    FIELD(range, cbRange);
    FIELD(range, fFullCollection);
}

void PrintPIR(View<PIR> record) {
    FIELD(record, aRange);
    ForEachReadable<PROF_RANGE>(GET(record, aRange), GET(record, cRange),
                                [](ULONG index, View<PROF_RANGE> range) {
                                    const Indent deeper;
                                    PrintElement("PROF_RANGE", index, range, PrintRange);
                                });
    FIELD(record, cRange);
    FIELD(record, fsOptions);
    FIELD(record, cbRecordBuffer);
    FIELD(record, sSamplePeriod);
    FIELD(record, aRandomCount);
    FormatHexDump(GET(record, aRandomCount), GET(record, cRandomCount));
    FIELD(record, cRandomCount);
}

} // namespace

void FormatCONTEXTRECORD32(PCVOID context, UCHAR groups) {
    FormatPointer(context);
    FormatBuffer(context, sizeof(CONTEXTRECORD), PrintCONTEXTRECORD, groups);
}

void FormatEXCEPTIONREGISTRATIONRECORD32(PCVOID registration) {
    FormatStructure(registration, PrintRegistration);
}

void FormatEXCEPTIONREPORTRECORD32(PCVOID report) {
    FormatStructure(report, PrintReport);
}

void FormatDebugBuffer32(PCVOID buffer) {
    FormatContents(buffer, PrintDebugBuffer);
}

void FormatPDR32(PCVOID record, BOOL withoutData) {
    FormatContents(record, withoutData ? PrintPDR : PrintPDRWithData);
}

void FormatPIR32(PCVOID record) {
    FormatContents(record, PrintPIR);
}
