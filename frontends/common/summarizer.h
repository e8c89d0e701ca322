// Counting the calls in a trace information file, in one pass and without keeping any of it.
#pragma once

#include "frontends/common/api_usage.h"
#include "frontends/common/failure.h"
#include "frontends/common/line_reader.h"

inline constexpr char SummaryWarning[] = "Summarization may not be accurate due to lost API "
                                         "entries/exits, pausing/resuming trace, or file wrapping";

struct TraceSummary {
    ApiUsageTable table;                  // owns the records
    std::span<const ApiUsageRecord> apis; // in byte order of their labels
    bool warning = false;                 // SummaryWarning applies
};

[[nodiscard]] Failure ParseTrace(const ReadMore& readMore, TraceSummary& summary);
