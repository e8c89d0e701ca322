// ECHO file word...: writes the words to the file, one a line. The exit code is the first error.
#include <string>

#include "os2/lib/text_file.h"

const std::string Heading = "made before main, and too long to lie within the string";

int main(int count, char** arguments) {
    char buffer[7];
    TextFile file;
    if (const APIRET error = CreateTextFile(file, arguments[1], buffer))
        return error;
    Print(file, "%s\n", Heading.c_str());
    for (int i = 2; i < count; ++i)
        Print(file, "[%s]\n", arguments[i]);
    return Close(file);
}
