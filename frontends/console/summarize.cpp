// Trace summarization: -S.
#include "common/version.h"
#include "frontends/common/open_file.h"
#include "frontends/common/summary_file.h"
#include "frontends/console/jobs.h"

void SummarizeTrace(const CommandLine& line) {
    const PCSZ name = line.fileName.c_str();
    const auto file = OpenExistingFile(name, OPEN_ACCESS_READONLY | OPEN_SHARE_DENYNONE);
    if (!file)
        ReportFatalError("Unable to open file: %s", name);
    TraceSummary summary;
    Require(ParseTraceFile(*file, name, summary));
    DosClose(*file);

    char buffer[PageSize];
    TextFile output = TextFileOver(StandardOutput, buffer);
    if (summary.warning)
        Print(output, "%s: %s\n\n", ApplicationName, SummaryWarning);
    PrintUsedApis(output, summary);
    // The summary is all that this job makes, so losing it is no success. The message is most
    // likely lost too.
    if (Flush(output) != NO_ERROR)
        ReportFatalError("Unable to write summary");
}
