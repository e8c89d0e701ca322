// A program finds the host's variables in OS/2's form, plain and traced.
#include <gmock/gmock.h>

#include <algorithm>

#include "tests/tracelibs/stand_in.h"

namespace {

// Runs PATHS.EXE in a sandbox, first as it is and then with tracing enabled, and expects the same
// output from both runs. The sandbox's variables are set first, and the expected text is built
// from the same folders and values. Os2Form gives the translated spelling of a host path, so that
// /tmp/first becomes Z:\tmp\first.
std::string Os2Form(const fs::path& host) {
    std::string path = "Z:" + host.string();
    std::ranges::replace(path, '/', '\\');
    return path;
}

// PATH keeps the host's own folders, through which the layer may find its emulator.
TEST(Environment, PathsComeInOs2Form) {
    Sandbox box;
    const fs::path first = box.Folder() / "first", second = box.Folder() / "second";
    fs::create_directories(first);
    fs::create_directories(second);
    WriteFile(second / "NAME.HLP", "help");
    // The empty entry between the two colons gets no line in the expected output.
    box.environment["PATH"] = first.string() + ":" + second.string() + "::/usr/bin:/bin";
    box.environment["ONE"] = second.string();
    // All of these but PLAIN hold a colon without being a list of absolute host paths, so they
    // must arrive as they are.
    const std::map<std::string, std::string> unchanged = {
        {"COLON", ":0"},
        {"ADDRESS", "http://host:80/index"},
        {"MIXED", "/usr/bin:relative"},
        {"OURS", "Z:\\os2;C:\\os2"},
        {"LIST", "di=01;34:ln=01;36"},
        {"PLAIN", "text"},
    };
    for (const auto& [name, value] : unchanged)
        box.environment[name] = value;

    std::string expected =
        Os2Form(first) + "\\NAME.HLP 110\n" + Os2Form(second) + "\\NAME.HLP 0\n" +
        "Z:\\usr\\bin\\NAME.HLP 110\nZ:\\bin\\NAME.HLP 110\n" + "ONE=" + Os2Form(second) + "\n";
    Sandbox::Arguments names = {"ONE"};
    // One pass fills both, so that the arguments and the expected lines keep the same order.
    for (const auto& [name, value] : unchanged) {
        expected += name + "=" + value + "\n";
        names.push_back(name);
    }

    const Outcome plain = box.Run(box.Install(TestModule("core/PATHS.EXE"), "PLAIN.EXE"), names);
    EXPECT_EQ(plain.out + plain.err, expected);
    SetOptions(box, {{LevelOption, 3}});
    const fs::path traced = Enable(box, TestModule("core/PATHS.EXE"));
    const Outcome outcome = box.Run(traced, names);
    EXPECT_EQ(outcome.out + outcome.err, expected);
    // Equal output alone would not show that the second run was traced.
    EXPECT_THAT(ReadTrace(box, traced), testing::HasSubstr("Dos32ScanEnv Exit"));
}

} // namespace
