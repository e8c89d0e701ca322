// Summarizing a trace information file on disk, and the summary as text.
#pragma once

#include "frontends/common/summarizer.h"
#include "os2/lib/format.h"

// Reads an open file to its end. The name is for messages.
[[nodiscard]] Failure ParseTraceFile(HFILE file, PCSZ name, TraceSummary& summary);

// "Used APIs:" and a line for each.
void PrintUsedApis(Sink& sink, const TraceSummary& summary);
