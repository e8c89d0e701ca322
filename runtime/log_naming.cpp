/*
 * Settles the trace file's name by trying to create a mutex named after the program's path. If
 * that succeeds, the process gets the program's own .TRC file; if not, both the mutex and the file
 * take a name made from the process id. The mutex comes before the path in either case, so a path
 * is set only once its name has been claimed.
 */
#include "runtime/log_naming.h"

#include <cstring>

#include "common/names.h"
#include "common/version.h"
#include "os2/lib/format_string.h"
#include "runtime/records.h"
#include "runtime/reports.h"
#include "runtime/state.h"

namespace {

constexpr size_t RootLength = sizeof "C:\\" - 1;
constexpr size_t ExtensionLength = sizeof ".EXE" - 1;

bool IsProgramName(std::string_view path) {
    // Keeps the last four characters, or the whole path if it is shorter.
    path.remove_prefix(path.size() - std::min(path.size(), ExtensionLength));
    return IsSameName(path, ".EXE") || IsSameName(path, ".COM");
}

std::string AlternativeName(PCSZ path, PCSZ extension) {
    // Keeps the directory with its final backslash and replaces the file name.
    return Formatted("%.*sPROC%04lX%s", int(FileNamePart(path) - path), path, runtime.processId,
                     extension);
}

void ChooseAlternativeLogFile(const std::string& takenMutexName) {
    const std::string mutexName = AlternativeName(takenMutexName.c_str(), "");
    if (mutexName.size() > CCHMAXPATH)
        ReportFatalError("Alternative log file semaphore name too long: %s", mutexName.c_str());
    if (!CreateLogMutex(mutexName.c_str()))
        ReportFatalError("Unable to create alternative log file semaphore: %s", mutexName.c_str());

    const std::string logPath = AlternativeName(runtime.executablePath, ".TRC");
    if (logPath.size() >= sizeof runtime.logPath)
        ReportFatalError("Alternative log file name too long: %s", logPath.c_str());
    std::strcpy(runtime.logPath, logPath.c_str());

    ReportError(FALSE, "%s instance already running, log file name changed to %s",
                FileNamePart(runtime.executablePath), FileNamePart(runtime.logPath));
}

} // namespace

void ChooseLogFile() {
    const PCSZ program = runtime.executablePath;
    // C:\TOOLS\TOOL.EXE loses its first three characters, and TOOLS\TOOL.EXE ends the mutex name.
    const std::string mutexName =
        Formatted("\\SEM32\\%s\\%s", ApplicationName, program + RootLength);
    if (mutexName.size() > CCHMAXPATH)
        ReportFatalError("Executable file name too long: %s", program);
    // Has to precede the naming below, which cuts four characters off the path without looking at
    // them.
    if (!IsProgramName(program))
        ReportFatalError("Invalid executable file name: %s", program);

    if (CreateLogMutex(mutexName.c_str()))
        Format(runtime.logPath, sizeof runtime.logPath, "%.*s.TRC",
               int(std::strlen(program) - ExtensionLength), program);
    else
        ChooseAlternativeLogFile(mutexName);
}
