// Trace control: -PAUSE and -RESUME.
#include "common/trace_options.h"
#include "frontends/common/trace_control.h"
#include "frontends/console/jobs.h"

namespace {

constexpr ULONG PausePollMilliseconds = 1;
constexpr ULONG ResumePollMilliseconds = 10;

} // namespace

void ControlTrace(const CommandLine& line) {
    TraceOptions options;
    if (!ReadOption(ControlFlagsOption, options))
        ReportFatalError("Unable to retrieve trace control option");
    const PCSZ state = line.pause ? "paused" : "resumed";
    if (bool(options.traceControlFlags & Paused) == line.pause) {
        Print("Tracing already %s\n", state);
        return;
    }

    Print("Tracing %s\n", state);
    const ControlAnswers answers = line.pause
                                       ? SignalTracedPrograms(TracePaused, PausePollMilliseconds)
                                       : SignalTracedPrograms(TraceResumed, ResumePollMilliseconds);
    if (!answers.anyReply)
        Print("  No active trace-enabled applications\n");
    for (const AnsweringProgram& program : answers.programs)
        Print("  %s (PID %04lX) %s\n", program.path.c_str(), program.processId, state);

    options.traceControlFlags ^= Paused;
    if (!WriteOption(ControlFlagsOption, options))
        ReportFatalError("Unable to store trace control option");
}
