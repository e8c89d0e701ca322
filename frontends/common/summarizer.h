// Counting the calls in a trace information file, in one pass and without keeping any of it.
#pragma once

#include <functional>

#include "frontends/common/api_usage.h"
#include "frontends/common/failure.h"

inline constexpr char SummaryWarning[] = "Summarization may not be accurate due to lost API "
                                         "entries/exits, pausing/resuming trace, or file wrapping";

struct TraceSummary {
    ApiUsageTable table;                  // owns the records
    std::span<const ApiUsageRecord> apis; // in byte order of their labels
    bool warning = false;                 // SummaryWarning applies
};

// Fills the beginning of the buffer and returns the count, which is 0 only at the end.
using ReadMore = std::function<size_t(std::span<char> buffer)>;

[[nodiscard]] Failure ParseTrace(const ReadMore& readMore, TraceSummary& summary);
