// What VARNOK and VNKCHECK have in common: the banner, fatal errors and the rules for arguments.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "frontends/common/failure.h"
#include "os2/lib/text_file.h"

using Arguments = std::span<char* const>;

struct ConsoleProgram {
    PCSZ name;
    PCSZ title;
    void (*run)(Arguments arguments); // those after the program's name; there is at least one
    void (*cleanUp)();                // however the program ends
};

int RunConsoleProgram(const ConsoleProgram& program, int count, char** arguments);

[[noreturn]] void EndProgram(ULONG exitCode);

// Prints the message behind the program's name and ends the program with exit code 1.
[[noreturn]] PRINTF_LIKE(1, 2) void ReportFatalError(const char* format, ...);
void Require(const Failure& failure);

inline bool IsOption(PCSZ argument) {
    return *argument == '-' || *argument == '/';
}

bool IsHelpOption(std::string_view name);

// A command line names one file at most.
void TakeFileName(std::string& fileName, PCSZ argument);
