// The entry point of a program.
#include <cstring>

#include "os2/lib/start.h"
#include "os2/process.h"

// The language forbids calling main by its name.
int ProgramMain(int count, char** arguments) asm("main");

namespace {

bool IsBlank(char character) {
    return character == ' ' || character == '\t';
}

// Copies one argument and returns the end of the copy. Double quotes protect blanks. Backslashes
// are plain, as paths need them to be, except before a quote: there each pair stands for one, and
// an odd one makes the quote a plain character.
char* CopyArgument(const char*& line, char* copy) {
    bool quoted = false;
    size_t backslashes = 0;
    for (; *line != '\0' && (quoted || !IsBlank(*line)); ++line) {
        if (*line != '"') {
            *copy++ = *line;
        } else {
            copy -= (backslashes + 1) / 2;
            if (backslashes % 2 != 0)
                *copy++ = '"';
            else
                quoted = !quoted;
        }
        backslashes = *line == '\\' ? backslashes + 1 : 0;
    }
    *copy++ = '\0';
    return copy;
}

// Returns the number of arguments, whose texts lie one after the other in `texts`.
int SplitArguments(const char* line, char* texts) {
    for (int count = 0;; ++count) {
        while (IsBlank(*line))
            ++line;
        if (*line == '\0')
            return count;
        texts = CopyArgument(line, texts);
    }
}

} // namespace

// The command line is two strings: the program's name, then all its arguments. They are split on
// the stack, so that a trace of the program shows no call that the program did not make itself.
extern "C" void StartProgram(HMODULE, ULONG /*reserved*/, PCSZ /*environment*/, PSZ commandLine) {
    const char* const line = commandLine + std::strlen(commandLine) + 1;
    auto* text = static_cast<char*>(__builtin_alloca(std::strlen(line) + 1));
    const int count = 1 + SplitArguments(line, text);

    auto** const arguments = static_cast<char**>(__builtin_alloca((count + 1) * sizeof(char*)));
    arguments[0] = commandLine;
    for (int i = 1; i < count; ++i, text += std::strlen(text) + 1)
        arguments[i] = text;
    arguments[count] = nullptr;

    StartLibrary();
    DosExit(EXIT_PROCESS, ProgramMain(count, arguments));
}
