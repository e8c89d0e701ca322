#include "frontends/console/usage.h"

#include "common/trace_options.h"
#include "common/version.h"
#include "frontends/console/command_line.h"

// \363 is the less-than-or-equal sign of code page 437.

namespace {

constexpr char NewRow[] = "\n\t       ";

void PrintLibraries() {
    constexpr int PerRow = 5;
    for (int row = 0; row < TraceLibraryCount; ++row)
        Print("%s%-10s", row % PerRow == 0 ? NewRow : "", TraceLibraryTable[row].systemName);
    Print("\n");
}

void PrintGroups(const ApiGroupTable& table) {
    constexpr int PerRow = 10;
    Print("\t     ALL[,NOgrp]... or grp[,grp]... and grp is one of the following:");
    for (size_t bit = 0; bit < table.names.size(); ++bit)
        Print("%s%-6s", bit % PerRow == 0 ? NewRow : "", table.names[bit]);
    Print("\n");
}

void PrintEnablerUsage() {
    Print("------------------------------ Trace Enabler -------------------------------\n"
          "\nUsage:\n"
          "\t%s -OFF|-ON {-ALL|-dll}... [-P] file\n"
          "Where:\n"
          "\t-OFF indicates disable API tracing\n"
          "\t-ON  indicates enable API tracing\n"
          "\t-ALL indicates enable/disable API tracing for all DLLs\n"
          "\t-dll indicates enable/disable  API tracing  for specific DLL,  where\n"
          "\t     dll can be one of the following:",
          ApplicationName);
    PrintLibraries();
    Print("\t-P   indicates preserve executable file date/time stamp\n"
          "\tfile indicates name of executable file to be trace enabled/disabled\n"
          "\nNote:"
          "\tTrace enablement alters the contents of the executable file's import\n"
          "\tmodule name table.\n");
}

void PrintCustomizerUsage() {
    Print("\n----------------------------- Trace Customizer -----------------------------\n"
          "\nUsage:\n"
          "\t%s {-B n|-C f|-D g|-E f|-F n|-G g|-I f|-L n|-Q|-T f|-W g}...\n"
          "Where:\n"
          "\t-B n indicates  log  maximum  of  n  bytes  from  buffers,     where\n"
          "\t     %lu \363 n \363 %lu (K suffix allowed)  or n is ALL to  indicate log\n"
          "\t     all bytes from buffers\n"
          "\t-C f indicates enable (f = ON) or disable (f = OFF) tracing control\n"
          "\t-D g indicates trace specific DOSCALLS API groups, where g is either\n",
          ApplicationName, BufferLengths.minimum, ULONG(BufferLengths.maximum));
    PrintGroups(DosApiGroupTable);
    Print("\t-E f indicates  enable  (f = ON) or  disable  (f = OFF)  logging  of\n"
          "\t     EBCDIC translation of character buffers\n"
          "\t-F n indicates log  maximum of  n  bytes  before  log  file wrapping\n"
          "\t     occurs, where %lu \363 n \363 %luG (K, M or G suffixes allowed) or\n"
          "\t     n  is ALL  to indicate  log all  information  without  log file\n"
          "\t     wrapping\n"
          "\t-G g indicates  trace specific  PMGPI API groups,  where g is either\n",
          WrappingLengths.minimum, ULONG(WrappingLengths.maximum >> 30));
    PrintGroups(GpiApiGroupTable);
    Print("\t-I f indicates enable (f = ON) or disable (f = OFF) interception  of\n"
          "\t     dynamic API calls\n"
          "\t-L n indicates log level n information, where %lu \363 n \363 %lu:\n"
          "\t       1 indicates log API entry/exit information\n"
          "\t       2 indicates log API parameters\n"
          "\t       3 indicates log API parameter contents\n"
          "\t-Q   indicates query current trace customization options\n"
          "\t-T f indicates enable (f = ON) or disable (f = OFF) time stamping of\n"
          "\t     API entries and exits\n"
          "\t-W g indicates  trace specific  PMWIN API groups,  where g is either\n",
          CallLevel, ContentsLevel);
    PrintGroups(WinApiGroupTable);
    Print("\nNote:"
          "\tDefault trace customization option settings are:\n"
          "\t%s\n",
          OptionLine({}).c_str() + 1); // without its leading blank
}

void PrintControllerUsage() {
    Print("\n----------------------------- Trace Controller -----------------------------\n"
          "\nUsage:\n"
          "\t%s -PAUSE|-RESUME\n"
          "Where:\n"
          "\t-PAUSE  indicates pause API tracing\n"
          "\t-RESUME indicates resume API tracing\n"
          "\nNote:"
          "\tThese  options  have no  affect unless  tracing control  is  enabled\n"
          "\t(-C ON) prior to starting a trace-enabled application.\n",
          ApplicationName);
}

void PrintSummarizerUsage() {
    Print("\n----------------------------- Trace Summarizer -----------------------------\n"
          "\nUsage:\n"
          "\t%s -S file\n"
          "Where:\n"
          "\t-S   indicates summarize API tracing\n"
          "\tfile indicates name of trace information file to be trace summarized\n",
          ApplicationName);
}

} // namespace

void PrintUsage() {
    PrintEnablerUsage();
    PrintCustomizerUsage();
    PrintControllerUsage();
    PrintSummarizerUsage();
}
