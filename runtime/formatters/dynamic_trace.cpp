// The data and result areas of DosDynamicTrace.
#include "os2/dynamic_trace.h"

#include "runtime/fields.h"
#include "runtime/formatters/diagnostics.h"

namespace {

void PrintTraceHeader(View<TraceHeader> header) {
    FIELD(header, dth_Level);
    FIELD(header, dth_flDT);
    FIELD(header, dth_ID);
    FIELD(header, dth_cbDT);
    FIELD(header, dth_hMTE);
    FIELD(header, dth_cDTR);
    FIELD(header, dth_cbLogMax);
    FIELD(header, dth_clVar);
}

void PrintTraceObject(View<TraceObject> object) {
    FIELD(object, VMHOB);
}

void PrintGroupEntry(View<TraceGroupEntry> entry) {
    FIELD(entry, dtgp_hMTE);
    FIELD(entry, dtgp_usID);
    FIELD(entry, dtgp_resv);
    FIELD(entry, dtgp_ulStartIdx);
    FIELD(entry, dtgp_clVar);
}

void PrintQueryEntry(View<TraceQueryEntry> entry) {
    FIELD(entry, dtqo_hMTE);
    FIELD(entry, dtqo_usID);
    FIELD(entry, dtqo_resv);
    FIELD(entry, dtqo_cbPathname);
    FIELD(entry, dtqo_clVar);
}

template <bool AtEntry>
void PrintGroup(View<TraceGroupHeader> header) {
    const ULONG size = GET(header, dtgh_cbDTGH);
    const bool leavesWholeEntries =
        size % sizeof(TraceGroupEntry) == sizeof(TraceGroupHeader) % sizeof(TraceGroupEntry);
    if (!leavesWholeEntries || !IsReadable(header.address, size))
        return;
    FIELD(header, dtgh_ulLevel);
    FIELD(header, dtgh_cbDTGH);
    FIELD(header, dtgh_ulCmd);
    FIELD(header, dtgh_cbResult);
    FIELD_BY(header, dtgh_pcbResult, AtEntry ? FormatPointer : FormatPULong);
    if (!AtEntry)
        return;
    const auto entries =
        View<TraceGroupHeader>{header.address, size}.At<TraceGroupEntry>(header.size);
    PrintElements("dtgp_s", entries, AllThatFit, PrintGroupEntry);
}

template <bool AtEntry>
void PrintQuery(View<TraceQueryHeader> header) {
    FIELD(header, dtqi_ulLevel);
    FIELD(header, dtqi_hMTE);
    FIELD(header, dtqi_usID);
    FIELD(header, dtqi_resv);
    FIELD(header, dtqi_cbResult);
    FIELD_BY(header, dtqi_pcbResult, AtEntry ? FormatPointer : FormatPULong);
}

struct Variables {
    ULONG firstNumber;
    ULONG count;
};

Variables VariablesOf(View<TraceGroupEntry> entry) {
    return {GET(entry, dtgp_ulStartIdx), GET(entry, dtgp_clVar)};
}

Variables VariablesOf(View<TraceQueryEntry> entry) {
    return {0, GET(entry, dtqo_clVar)};
}

template <class Entry>
void PrintResults(PCSZ name, Address next, ULONG bytesLeft, Printer<Entry> print) {
    const Indent deeper;
    for (ULONG index = 0; bytesLeft != 0; ++index) {
        const auto entry = ReadWithTail<Entry>(next, sizeof(Entry), [](View<Entry> head) {
            return SizeOfArray(VariablesOf(head).count, sizeof(ULONG));
        });
        if (!entry)
            return;
        PrintElement(name, index, entry, print);
        PrintNumbers("Variable", As<ULONG>(entry.Element(1)), AllThatFit,
                     VariablesOf(entry).firstNumber);
        next += entry.size;
        bytesLeft -= std::min(bytesLeft, entry.size);
    }
}

void PrintRecord16(View<TraceRecord16> record) {
    FIELD(record, rpr_offset);
    FIELD(record, rpr_segment);
    FIELD(record, rpr_instr);
    FIELD(record, rpr_minorevent);
    FIELD(record, rpr_cmdlen);
    FormatHexDump(record.address + sizeof(TraceRecord16), GET(record, rpr_cmdlen));
}

void PrintTraceHeader16(View<TraceHeader16> header) {
    const ULONG count = GET(header, rps_recordcnt);
    if (!IsReadable(header.address, header.size + count * sizeof(TraceRecord16)))
        return;
    FIELD(header, rps_level);
    FIELD(header, rps_length);
    FIELD(header, rps_handle);
    FIELD(header, rps_recordcnt);
    FIELD(header, rps_majorevent);
    FIELD(header, rps_bufflen);
    Address next = header.address + header.size;
    for (ULONG index = 0; index < count; ++index) {
        const auto record = ReadWithTail<TraceRecord16>(
            next, sizeof(TraceRecord16), [](auto head) { return GET(head, rpr_cmdlen); });
        if (!record)
            return;
        PrintElement("rpr_s", index, record, PrintRecord16);
        next += record.size;
    }
}

} // namespace

void FormatDynamicTraceData32(PCVOID data, ULONG command, BOOL atEntry) {
    if (command == DynamicTraceApply && atEntry)
        FormatContents(data, PrintTraceHeader);
    else if (command == DynamicTraceRemove && atEntry)
        FormatContents(data, PrintTraceObject);
    else if (command == DynamicTraceGroup)
        FormatContents(data, atEntry ? &PrintGroup<true> : &PrintGroup<false>);
    else if (command == DynamicTraceQuery)
        FormatContents(data, atEntry ? &PrintQuery<true> : &PrintQuery<false>);
}

void FormatDynamicTraceResult32(PCVOID results, ULONG command, PCVOID data) {
    static_assert(offsetof(TraceGroupHeader, dtgh_pcbResult) ==
                  offsetof(TraceQueryHeader, dtqi_pcbResult));
    if (!ShowsContents())
        return;
    const auto header = Read<TraceGroupHeader>(data);
    const ULONG size = Read<ULONG>(GET(header, dtgh_pcbResult)).Value();
    if (command == DynamicTraceGroup)
        PrintResults("dtgp_s", results, size, PrintGroupEntry);
    else if (command == DynamicTraceQuery)
        PrintResults("dtqo_s", results, size, PrintQueryEntry);
}

void FormatDynamicTraceData16(Pointer16 data, USHORT command) {
    if (command == DynamicTraceApply)
        FormatContents(data, PrintTraceHeader16);
    else if (command == DynamicTraceRemove)
        FormatContents(data, PrintTraceObject);
}
