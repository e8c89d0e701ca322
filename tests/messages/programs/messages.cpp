// Gets messages from its own message file and from the system's, and prints each with its result.
#include <string>

#include "os2/files.h"
#include "os2/lib/call16.h"
#include "os2/lib/text_file.h"
#include "os2/messages.h"

extern "C" APIRET GetMessage(PSZ* table, ULONG count, PSZ buffer, ULONG size, ULONG number,
                             PCSZ file, ULONG* length);
extern "C" APIRET QueryMessageCP(PSZ buffer, ULONG size, PCSZ file, ULONG* length);

namespace {

// Line ends show as "|", so that each message takes one line of the output.
void Show(const char* what, APIRET result, PCSZ text, ULONG length) {
    std::string shown(text, length);
    for (char& c : shown)
        c = c == '\r' ? '|' : c == '\n' ? '|' : c;
    Print("%s: %lu [%s]\n", what, result, shown.c_str());
}

char buffer[200];

void Get(const char* what, ULONG number, PCSZ file, ULONG size = sizeof buffer,
         std::initializer_list<PCSZ> strings = {}, ULONG count = 0) {
    PSZ table[10] = {};
    ULONG n = 0;
    for (PCSZ text : strings)
        table[n++] = const_cast<PSZ>(text);
    ULONG length = 0;
    const APIRET result = GetMessage(table, count ? count : n, buffer, size, number, file, &length);
    Show(what, result, buffer, length);
}

void Insertions() {
    PSZ table[] = {const_cast<PSZ>("one"), const_cast<PSZ>("two")};
    const char message[] = "%2 before %1, %3 missing, %";
    ULONG length = 0;
    APIRET result =
        DosInsertMessage(table, 2, message, sizeof message - 1, buffer, sizeof buffer, &length);
    Show("insert", result, buffer, length);
    result = DosInsertMessage(table, 2, message, sizeof message - 1, buffer, 6, &length);
    Show("insert short", result, buffer, length);

    Far16<char> table16[] = {ToFar16(const_cast<char*>("16-bit"))};
    USHORT length16 = 0;
    result = Call16(Dos16InsMessage, ToFar16(table16), 1, ToFar16(message), 6, ToFar16(buffer),
                    sizeof buffer, ToFar16(&length16));
    Show("insert 16", result, buffer, length16);
    result = Call16(Dos16TrueGetMessage, ToFar16(table16), 1, ToFar16(buffer), sizeof buffer, 7,
                    ToFar16("OWN.MSG"), ToFar16(&length16), Far16<const void>{});
    Show("get 16", result, buffer, length16);
}

void CodePages() {
    ULONG length = 0;
    USHORT words[8] = {};
    APIRET result = QueryMessageCP(reinterpret_cast<PSZ>(words), sizeof words, "OWN.MSG", &length);
    Print("code pages: %lu, %lu bytes:", result, length);
    for (ULONG n = 0; n < length / 2; ++n)
        Print(" %u", words[n]);
    result = QueryMessageCP(reinterpret_cast<PSZ>(words), 4, "OWN.MSG", &length);
    Print("\ncode pages short: %lu\n", result);
}

} // namespace

int main(int, char**) {
    Get("insertions", 7, "OWN.MSG", sizeof buffer, {"A.TXT", "reading"});
    Get("information", 8, "own.msg");
    Get("prompt", 9, "OWN.MSG", sizeof buffer, {"B.TXT"});
    Get("warning", 11, "OWN.MSG", sizeof buffer, {"x", "y"});
    Get("too long", 7, "OWN.MSG", 12, {"A.TXT", "reading"});
    Get("skipped", 10, "OWN.MSG");
    Get("beyond", 12, "OWN.MSG");
    Get("no file", 7, "NONE.MSG");
    Get("not a message file", 7, "MESSAGES.EXE");
    Get("ten strings", 7, "OWN.MSG", sizeof buffer, {}, 10);
    Get("system", 2, "OSO001.MSG");
    Get("system, by path", 110, "Z:\\NOWHERE\\OSO001.MSG", sizeof buffer, {"A.TXT"});
    Get("along DPATH", 8, "SUB.MSG");
    ULONG length = 0;
    Show("bad buffer", GetMessage(nullptr, 0, reinterpret_cast<PSZ>(8), 100, 8, "OWN.MSG", &length),
         "", 0);
    Insertions();
    CodePages();
    return 0;
}
