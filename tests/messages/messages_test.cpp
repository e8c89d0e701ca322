// Message files: the program's own and the system's, read plain and traced.
#include <gmock/gmock.h>

#include "tests/tracelibs/stand_in.h"

using testing::HasSubstr;

namespace {

// Two test programs read message files in a sandbox, and their whole output is compared with a
// text that holds for plain and traced runs alike. In this text the number after a name is the
// return code and the brackets hold the message. Errors and warnings carry their identifier, such
// as ABC0007, while information and prompts don't. A placeholder without a string stays as it is,
// like %3, and a message too long for its buffer is cut off with code 316.
constexpr char Expected[] = R"(insertions: 0 [ABC0007: Cannot open A.TXT for reading.||]
information: 0 [Nothing to report.||]
prompt: 0 [Replace B.TXT? ]
warning: 0 [ABC0011: Two lines,||and %3 is left as it is.||]
too long: 316 [ABC0007: Can]
skipped: 317 [SYS0317: The system cannot find message 0010 in the message file OWN.MSG.||]
beyond: 317 [SYS0317: The system cannot find message 0012 in the message file OWN.MSG.||]
no file: 318 [SYS0318: The system cannot read the message file NONE.MSG.||]
not a message file: 319 [SYS0319: The message file MESSAGES.EXE has a format that is not valid.||]
ten strings: 320 []
system: 0 [SYS0002: The system cannot find the file specified.||]
system, of a child: 0 [SYS0010: The environment is not valid.||]
system, of the screen: 0 [SYS0355: The video mode is not supported.||]
system, by path: 318 [SYS0318: The system cannot read the message file Z:\NOWHERE\OSO001.MSG.||]
along DPATH: 0 [Nothing to report.||]
bad buffer: 321 []
insert: 0 [two before one, %3 missing, %]
insert short: 316 [two be]
insert 16: 0 [%2 bef]
get 16: 0 [ABC0007: Cannot open 16-bit for %2.||]
code pages: 0, 10 bytes: 2 437 850 1 1
code pages short: 111
)";

class Messages : public testing::Test {
protected:
    Messages() {
        box.Install(TestModule("messages/OWN.MSG"));
        fs::create_directory(box.Folder() / "sub");
        fs::copy_file(TestModule("messages/OWN.MSG"), box.Folder() / "sub" / "SUB.MSG");
        // SUB.MSG lies only in the folder sub, so DPATH must lead to it. The folder is the second
        // entry, which makes the search go on past the first.
        box.environment["DPATH"] = "C:\\;Z:" + (box.Folder() / "sub").string();
    }

    Sandbox box;
};

TEST_F(Messages, ComeFromTheirFilesWithTheStringsInserted) {
    const Outcome outcome = box.Run(box.Install(TestModule("messages/MESSAGES.EXE")));
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_EQ(outcome.out, Expected);
}

TEST_F(Messages, AreTheSameWhenTraced) {
    // Uses the same expected text as the plain run, so any change that tracing makes to a result
    // or a buffer shows up.
    SetOptions(box, {{LevelOption, 3}});
    const fs::path program = Enable(box, TestModule("messages/MESSAGES.EXE"));
    const Outcome outcome = box.Run(program);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_EQ(outcome.out, Expected);
    const std::string trace = ReadTrace(box, program);
    // A call that fails by design, the message that is too long, must be traced as a failure with
    // its code.
    EXPECT_THAT(trace, HasSubstr("Dos32GetMessage Exit\n     FAIL | Return code: 316 "));
    EXPECT_THAT(trace, HasSubstr("Dos32QueryMessageCP Exit\n     PASS"));
    EXPECT_THAT(trace, HasSubstr("Dos16InsMessage Exit\n     PASS"));
}

// Each layout of the index gives the same messages, plain and traced. The files are found along
// DPATH as in the current folder.
TEST(MessageFiles, EveryLayoutOfTheIndexIsRead) {
    Sandbox box;
    fs::create_directory(box.Folder() / "sub");
    const char* const files[] = {"PLACED.MSG", "AFTER.MSG", "LONG.MSG", "AFTERLNG.MSG"};
    std::string expected;
    for (const std::string file : files) {
        fs::copy_file(TestModule("messages/" + file), box.Folder() / "sub" / file);
        // Each file should give the same five lines under its own name. Message 3 is missing on
        // purpose: asking for it must give 317, and message 4 behind the gap must still be found.
        expected += file + " 1: 0 [FRM0001: The first, an error.||]\n" + file +
                    " 2: 0 [The second,||on two lines.||]\n" + file + " 3: 317 [SYS0317: The " +
                    "system cannot find message 0003 in the message file " + file + ".||]\n" +
                    file + " 4: 0 [FRM0004: The last, after one that is missing.||]\n" + file +
                    " code pages: 0, 10 bytes\n";
    }
    box.environment["DPATH"] = "Z:" + (box.Folder() / "sub").string();
    // The program gets the files in the order in which the expected text was built.
    const Sandbox::Arguments arguments(std::begin(files), std::end(files));

    const Outcome plain =
        box.Run(box.Install(TestModule("messages/MSGFORMS.EXE"), "PLAIN.EXE"), arguments);
    // Joining both streams makes any complaint on the error stream a difference too.
    EXPECT_EQ(plain.out + plain.err, expected);
    SetOptions(box, {{LevelOption, 3}});
    const Outcome traced = box.Run(Enable(box, TestModule("messages/MSGFORMS.EXE")), arguments);
    EXPECT_EQ(traced.out + traced.err, expected);
}

} // namespace
