// The resource compiler, and what it makes of PMVARNOK's scripts.
#include <gmock/gmock.h>

#include <cstring>
#include <map>
#include <regex>
#include <set>

#include "frontends/pm/resources/ids.h"
#include "tests/support/sandbox.h"

using namespace std::string_literals;
using testing::HasSubstr;

namespace {

// The file names are relative, so messages read "a.rc:2: ..." whatever folder the sandbox has. A
// second call in the same sandbox overwrites the script of the first.
Outcome Compile(Sandbox& sandbox, const std::string& script) {
    WriteFile(sandbox.Folder() / "a.rc", script);
    return sandbox.StartCommand({Built("toolchain/resources/os2res"), "a.res", "a.rc"}).Finish();
}

std::set<int> PanelsOfHelpFile() {
    const std::string text = ReadFile(Built("os2/PMVARNOK.HLP"));
    // A number counts when it stands right after ".panel " or right after a comma, so ".panel 5,6"
    // gives both 5 and 6.
    const std::regex id(R"((?:\.panel |,)(\d+))");
    std::set<int> panels;
    for (std::sregex_iterator match(text.begin(), text.end(), id), end; match != end; ++match)
        panels.insert(std::stoi(match->str(1)));
    return panels;
}

// Walks the compiled resources by their headings and collects the panel numbers from both kinds of
// help table. Reading past the end of a cut-off file throws from at(), which fails the test
// instead of yielding stray numbers.
std::set<int> PanelsOfHelpTables() {
    constexpr size_t HeadingSize = 12, TypeOffset = 1, SizeOffset = 8;
    constexpr int HelpTable = 18, HelpSubtable = 19;
    const std::string file = ReadFile(Built("frontends/pm/pmvarnok.res"));
    const auto word = [&](size_t at) {
        // Low byte first. Without the casts a byte above 127 could be sign-extended and spoil the
        // high bits. The bytes 71 42 give 0x4271, which is 17009.
        return uint8_t(file.at(at)) | uint8_t(file.at(at + 1)) << 8;
    };

    std::set<int> panels;
    // Resources lie back to back without padding, so the end of one is the heading of the next.
    // The body sets end before the loop step uses it.
    for (size_t at = 0, end; at < file.size(); at = end) {
        const int type = word(at + TypeOffset);
        const size_t data = at + HeadingSize;
        end = data + word(at + SizeOffset);
        // Entries take 8 bytes with the panel in their last word, and the final 8 bytes are left
        // out as the end mark. With 24 bytes of data the words at 6 and 14 are read.
        for (size_t panel = data + 6; type == HelpTable && panel < end - 8; panel += 8)
            panels.insert(word(panel));
        // One leading word, then pairs whose second word is the panel. With 12 bytes of data the
        // words at 4 and 8 are read, and the closing word at 10 is not.
        for (size_t panel = data + 4; type == HelpSubtable && panel < end; panel += 4)
            panels.insert(word(panel));
    }
    return panels;
}

} // namespace

TEST(Resources, AMenuHasTheStandardLayout) {
    Sandbox sandbox;
    const Outcome outcome = Compile(sandbox, R"(
        inline constexpr int Base = 0x10;
        PATTERN Twice text { REPEAT n, 2 { ITEM Base + (n + 1) * 2, text; } }
        MENU 7 { SUBMENU Base, "A" { Twice "b"; SEPARATOR; } })");
    ASSERT_EQ(outcome.err, "");
    // The sizes nest: 0x32 is the 50 bytes after the 12-byte heading, and 0x20 is the submenu's
    // own 10 + 8 + 8 + 6. REPEAT counts from 0, so the items get 0x10 + 2 and 0x10 + 4. The s
    // suffix keeps the zero bytes, at which a plain literal would end.
    EXPECT_EQ(ReadFile(sandbox.Folder() / "a.res"), "\xFF\3\0\xFF\7\0\x30\x10\x32\0\0\0"
                                                    "\x32\0\0\0\xB5\1\4\0\1\0"
                                                    "\x11\0\0\0\x10\0A\0"
                                                    "\x20\0\0\0\xB5\1\4\0\3\0"
                                                    "\1\0\0\0\x12\0b\0"
                                                    "\1\0\0\0\x14\0b\0"
                                                    "\4\0\0\x40\xFF\xFF"s);
}

TEST(Resources, MistakesAreReportedWithTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"MENU 1 {\nITEM Unknown, \"a\"; }", "a.rc:2: expected a value before 'Unknown'"},
        {"MENU 1 { ITEM 70000, \"a\"; }", "a.rc:1: ITEM needs a number from 0 to 65535"},
        {"MENU 1 {}\nMENU 1 {}", "a.rc:2: MENU has an id that is already in use"},
        {"DIALOG 1, 9, 9, \"\" { TEXT 2, 0, 5, 9, 5; }", "TEXT lies outside its dialog"},
        {"PATTERN P a { MENU a {}", "expected '}' before 'end of file'"},
    };
    Sandbox sandbox;
    for (const auto& [script, message] : cases) {
        const Outcome outcome = Compile(sandbox, script);
        EXPECT_EQ(outcome.exitCode, 1);
        EXPECT_THAT(outcome.err, HasSubstr(message));
    }
}

TEST(Resources, EveryPanelThatAHelpTableNamesIsWritten) {
    const std::set<int> named = PanelsOfHelpTables();
    const std::set<int> written = PanelsOfHelpFile();
    // Without this check, a walk that found no panels would let the loop below pass with nothing
    // compared.
    EXPECT_THAT(named, testing::IsSupersetOf({103, 619, 1002, 7071, 9095, 17009}));
    for (const int panel : named)
        EXPECT_TRUE(written.contains(panel)) << panel;
}

// The panels of the dialog's rows are numbered by hand, in the order of the libraries' names.
TEST(Resources, EachLibraryRowHasThePanelOfItsLibrary) {
    const std::string text = ReadFile(Built("os2/PMVARNOK.HLP"));
    const std::regex panel(R"(\.panel (\d+) (.*))");
    std::map<int, std::string> titles;
    for (std::sregex_iterator match(text.begin(), text.end(), panel), end; match != end; ++match)
        titles[std::stoi(match->str(1))] = match->str(2);

    // Each entry of the list becomes its name as a string, so a library's index here is its row.
    const std::string libraries[] = {
#define TRACED_LIBRARY(system, ...) #system,
#include "tracelibs/traced_libraries.inc"
#undef TRACED_LIBRARY
    };
    for (int row = 0; row < int(std::size(libraries)); ++row) {
        // Skipped, but its row still counts, so the panels after it keep their numbers.
        if (libraries[row] == "PMVIOP") // it has no panel of its own
            continue;
        // A panel that is not in the file gives an empty title here, which fails the comparison.
        EXPECT_EQ(titles[FirstLibraryPanel + row * LibraryRowStep], "Tracing " + libraries[row]);
    }
}
