// Trace customization: showing and changing the stored options.
#include "common/trace_options.h"
#include "frontends/console/jobs.h"

namespace {

TraceOptions WithChanges(TraceOptions options, const CommandLine& line) {
    const auto change = [](ULONG& mask, ULONG newMask) { mask = newMask != 0 ? newMask : mask; };
    change(options.dosGroupMask, line.newDosMask);
    change(options.gpiGroupMask, line.newGpiMask);
    change(options.winGroupMask, line.newWinMask);
    options.maximumBufferLength = line.newBufferLength.value_or(options.maximumBufferLength);
    SetWrappingLength(options, line.newWrappingLength.value_or(WrappingLength(options)));
    options.informationLevel = line.newLevel.value_or(options.informationLevel);
    options.traceFlags =
        (options.traceFlags & AllTraceFlags & ~line.givenTraceFlags) | line.newTraceFlags;
    return options;
}

void PrintOptions(PCSZ which, const TraceOptions& options) {
    Print("%s trace customization options:\n %s\n", which, OptionLine(options).c_str());
}

void PrintDumpStackNote(const TraceOptions& options) {
    Print("\nNOTE: Undocumented trace customization option -DUMPSTACK is %sabled\n",
          options.traceFlags & DumpStack ? "en" : "dis");
}

} // namespace

void CustomizeTrace(const CommandLine& line) {
    TraceOptions stored;
    if (!ReadCustomization(stored))
        ReportFatalError("Unable to retrieve trace customization options");
    PrintOptions(line.query ? "Current" : "Old", stored);
    if (line.query) {
        if (stored.traceFlags & DumpStack)
            PrintDumpStackNote(stored);
        return;
    }

    const TraceOptions options = WithChanges(stored, line);
    if (!WriteCustomization(stored, options))
        ReportFatalError("Unable to store trace customization options");
    PrintOptions("New", options);
    if ((line.givenTraceFlags | stored.traceFlags) & DumpStack)
        PrintDumpStackNote(options);
}
