// VNKCHECK, which lists the executables that are trace-enabled.
#include "common/names.h"
#include "frontends/common/executable_file.h"
#include "frontends/console/console_program.h"

namespace {

constexpr char ProgramName[] = "VNKCHECK";

struct Check {
    bool listDlls = false;
    bool subdirectories = false;
    std::string fileName;
    int checkedCount = 0;
    int foundCount = 0;
};

ExecutableFile executable;

void PrintUsage() {
    Print("Usage:\n"
          "\t%s [-D] [-S] file\n"
          "Where:\n"
          "\t-D   indicates display DLLs enabled for tracing\n"
          "\t-S   indicates check subdirectories\n"
          "\tfile indicates name of  executable file(s)  to be checked\n"
          "\t     (can include global file name characters * and ?)\n",
          ProgramName);
}

Check ParseCheckerCommandLine(Arguments arguments) {
    Check check;
    for (const PCSZ argument : arguments) {
        if (!IsOption(argument)) {
            TakeFileName(check.fileName, argument);
        } else if (IsSameName(argument + 1, "D")) {
            check.listDlls = true;
        } else if (IsSameName(argument + 1, "S")) {
            check.subdirectories = true;
        } else if (IsHelpOption(argument + 1)) {
            PrintUsage();
            EndProgram(0);
        } else {
            ReportFatalError("Unrecognized command line option: %s", argument);
        }
    }
    if (check.fileName.empty())
        ReportFatalError("Missing file name");
    return check;
}

// A name that can only mean a directory stands for all that is in it.
std::string WithImpliedPattern(const std::string& name) {
    const std::string_view last = std::string_view(name).substr(name.find_last_of("\\/:") + 1);
    if (last == "." || last == "..")
        return name + "\\*";
    const bool driveAlone = name.size() == 2;
    return last.empty() && (name.back() != ':' || driveAlone) ? name + "*" : name;
}

std::string FullName(const std::string& name) {
    char fullName[CCHMAXPATH];
    switch (const APIRET error =
                DosQueryPathInfo(name.c_str(), FIL_QUERYFULLNAME, fullName, sizeof fullName)) {
    case NO_ERROR:
        return fullName;
    case ERROR_PATH_NOT_FOUND:
        ReportFatalError("File name contains invalid path");
    case ERROR_INVALID_DRIVE:
        ReportFatalError("File name contains invalid drive");
    case ERROR_INVALID_NAME:
        ReportFatalError("Invalid file name");
    default:
        ReportFatalError("Unable to query full file name (OS/2 error %lu)", error);
    }
}

// Visits every match. False when the search fails for another reason than having no more.
template <class Visit>
bool Search(const std::string& pattern, ULONG attributes, Visit visit) {
    HDIR search = HDIR_CREATE;
    FILEFINDBUF3 entry;
    ULONG count = 1;
    APIRET error = DosFindFirst(pattern.c_str(), &search, attributes, &entry, sizeof entry, &count,
                                FIL_STANDARD);
    if (error == NO_ERROR) {
        do {
            visit(entry);
        } while ((error = DosFindNext(search, &entry, sizeof entry, &count)) == NO_ERROR);
        DosFindClose(search);
    }
    return error == ERROR_NO_MORE_FILES;
}

void ReportTraceEnabled(Check& check, const std::string& path, LibrarySet traced) {
    if (check.foundCount++ == 0)
        Print("Trace-enabled executable file(s):\n");
    std::string libraries;
    for (int row = 0; row < TraceLibraryCount; ++row) {
        if (check.listDlls && traced[row])
            libraries.append(libraries.empty() ? " (" : ",")
                .append(TraceLibraryTable[row].systemName);
    }
    Print("  %s%s%s\n", path.c_str(), libraries.c_str(), check.listDlls ? ")" : "");
}

void ReleaseExecutable() {
    CloseExecutable(executable);
}

// A file that cannot be opened for reading and writing, or is no executable, is passed over in
// silence and not counted.
void CheckExecutable(Check& check, const std::string& path) {
    if (OpenExecutable(executable, path.c_str(), ExecutableUse::Rewrite) &&
        !ReadExecutableImports(executable.source, executable.tables)) {
        ++check.checkedCount;
        if (executable.tables.importsTrace.any())
            ReportTraceEnabled(check, path, executable.tables.importsTrace);
    }
    ReleaseExecutable();
}

// `directory` ends in a backslash.
void CheckDirectory(Check& check, const std::string& directory, const std::string& pattern) {
    const auto checkFile = [&](const FILEFINDBUF3& file) {
        CheckExecutable(check, directory + file.achName);
    };
    const auto descend = [&](const FILEFINDBUF3& entry) {
        const std::string_view name = entry.achName;
        if ((entry.attrFile & FILE_DIRECTORY) && name != "." && name != "..")
            CheckDirectory(check, directory + entry.achName + '\\', pattern);
    };
    if (Search(directory + pattern, FILE_NORMAL, checkFile) && check.subdirectories)
        Search(directory + '*', FILE_DIRECTORY, descend);
}

bool IsDirectory(const std::string& fullName) {
    bool directory = false;
    if (fullName.find_first_of("*?", fullName.rfind('\\')) == fullName.npos) {
        Search(fullName, FILE_DIRECTORY,
               [&](const FILEFINDBUF3& entry) { directory = entry.attrFile & FILE_DIRECTORY; });
    }
    return directory;
}

void Run(Arguments arguments) {
    Check check = ParseCheckerCommandLine(arguments);
    const std::string fullName = FullName(WithImpliedPattern(check.fileName));
    const PCSZ pattern = FileNamePart(fullName.c_str());
    if (IsDirectory(fullName))
        CheckDirectory(check, fullName + '\\', "*");
    else
        CheckDirectory(check, {fullName.c_str(), pattern}, pattern);

    const auto plural = [](int count) { return count == 1 ? "" : "s"; };
    Print("%s%d executable file%s checked\n", check.foundCount > 0 ? "\n" : "", check.checkedCount,
          plural(check.checkedCount));
    Print("%d trace-enabled executable file%s found\n", check.foundCount, plural(check.foundCount));
}

} // namespace

int main(int count, char** arguments) {
    return RunConsoleProgram(
        {ProgramName, "Varnock-Enabled Executable Checker", Run, ReleaseExecutable}, count,
        arguments);
}
