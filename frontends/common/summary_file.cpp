#include "frontends/common/summary_file.h"

#include "os2/files.h"
#include "os2/lib/format_string.h"

Failure ParseTraceFile(HFILE file, PCSZ name, TraceSummary& summary) {
    APIRET error = NO_ERROR;
    const auto readMore = [&](std::span<char> buffer) -> size_t {
        ULONG count = 0;
        error = DosRead(file, buffer.data(), buffer.size(), &count);
        return error == NO_ERROR ? count : 0;
    };
    const Failure failure = ParseTrace(readMore, summary);
    return error == NO_ERROR ? failure : Formatted("Unable to read file: %s", name);
}

void PrintUsedApis(Sink& sink, const TraceSummary& summary) {
    Put(sink, "Used APIs:\n");
    if (summary.apis.empty())
        Put(sink, "  None\n");
    for (const ApiUsageRecord& api : summary.apis)
        Print(sink, "  %s\n", DescribeApiUsage(api).c_str());
}
