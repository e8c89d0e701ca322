#include "frontends/console/console_program.h"

#include "common/names.h"
#include "frontends/common/banner.h"
#include "os2/exceptions.h"
#include "os2/process.h"

namespace {

const ConsoleProgram* thisProgram;

ULONG ConsoleExceptionHandler(EXCEPTIONREPORTRECORD* report, EXCEPTIONREGISTRATIONRECORD*,
                              CONTEXTRECORD*, PVOID) {
    constexpr ULONG FatalSeverity = 0xC0000000;
    const ULONG number = report->ExceptionNum;
    if (report->fHandlerFlags & EH_UNWINDING)
        thisProgram->cleanUp();
    else if (number == XCPT_SIGNAL)
        ReportFatalError("User interrupt");
    else if (number != XCPT_PROCESS_TERMINATE && (number & FatalSeverity) == FatalSeverity)
        ReportFatalError("Fatal exception: 0x%08lX", number);
    return XCPT_CONTINUE_SEARCH;
}

} // namespace

int RunConsoleProgram(const ConsoleProgram& program, int count, char** arguments) {
    thisProgram = &program;
    EXCEPTIONREGISTRATIONRECORD handler{nullptr, ConsoleExceptionHandler};
    ULONG focusCount = 0;
    DosSetExceptionHandler(&handler);
    DosSetSignalExceptionFocus(TRUE, &focusCount);

    Print("%s", Banner(program.title).c_str());
    if (count == 1)
        ReportFatalError("Missing command line arguments, use '-?' to display help");
    program.run({arguments + 1, arguments + count});
    program.cleanUp();

    DosUnsetExceptionHandler(&handler);
    return 0;
}

void EndProgram(ULONG exitCode) {
    DosExit(EXIT_PROCESS, exitCode);
    __builtin_unreachable();
}

void ReportFatalError(const char* format, ...) {
    char message[256];
    va_list arguments;
    va_start(arguments, format);
    FormatList(message, sizeof message, format, arguments);
    va_end(arguments);
    Print("%s: %s\n", thisProgram->name, message);
    EndProgram(1);
}

void Require(const Failure& failure) {
    if (failure)
        ReportFatalError("%s", failure->c_str());
}

bool IsHelpOption(std::string_view name) {
    return name == "?" || IsSameName(name, "H") || IsSameName(name, "HELP");
}

void TakeFileName(std::string& fileName, PCSZ argument) {
    if (!fileName.empty())
        ReportFatalError("Extra file name: %s", argument);
    fileName = argument;
    if (fileName.size() >= CCHMAXPATH)
        ReportFatalError("File name too long: %s", argument);
}
