// Extended attributes: kept with the file, seen by another process, the same when traced.
#include <gmock/gmock.h>
#include <sys/xattr.h>

#include <unistd.h>

#include <cerrno>
#include <sstream>

#include "tests/tracelibs/stand_in.h"

using testing::HasSubstr;

namespace {

// The 47 is the size of the list in its packed form, without link offsets or padding: 4 for the
// length, 4 + 10 + 11 for .LONGNAME and 4 + 11 + 3 for MYAPP.DATA.
constexpr char Written[] = R"(open: 0 action 2
size level: 0 cbList 47
set: 0
open again: 0 action 1
)";

// The size level gives the packed 4 + 25 + 11 = 40, but in the lists an entry has a head of 8
// bytes and starts on a double word: .LONGNAME ends at 33, so EXTRA starts at 36 and ends at 51.
// With MISSING between them, which comes back with an empty value, it ends at 67.
constexpr char Read[] = R"(size level: 0 cbList 40
query 3: 0 oError 0 list 67: .LONGNAME=80:A long name MISSING=00: EXTRA=00:x
query 4: 0 oError 0 list 51: .LONGNAME=80:A long name EXTRA=00:x
enumerate from 1: 0 count 2: .LONGNAME 80 11 EXTRA 00 1
enumerate from 2: 0 count 1: EXTRA 00 1
enumerate from 3: 0 count 0:
find in 112: 0 count 1
  EAS.DAT size 4 list 33: .LONGNAME=80:A long name
16-bit query: 0 list 15: EXTRA=x
16-bit enumerate: 0 count 2: .LONGNAME 11 EXTRA 1
)";

// An oError other than 0 is an offset in the list passed in: 4 is its first entry, and 20 the
// second, as GOOD ends at 18 and is padded. That EAS.DAT still needs 40 shows that the refused
// list left no GOOD behind.
constexpr char Refused[] = R"(bad name: 254 oError 20
inconsistent: 255
open with an inconsistent list: 255, then 2
small buffer: 122
query 3: 111 oError 0
query 3: 254 oError 4
query 3: 2 oError 0
find in 52: 275 count 1: EAS.DAT needs 40, then 18
enumerate from 1: 111 count 0:
enumerate from 0: 87 count 1:
read-only: 5
enumerate a bad handle: 6
a file system without them: 282
query 4: 0 oError 0 list 4:
enumerate at level 2: 124
)";

// The value starts with its flags byte, which may be zero, so the string is built from the size
// returned. A failure of any kind reads as "none", also that of a value longer than 64 bytes.
std::string HostAttribute(const fs::path& file, const std::string& name) {
    char value[64];
    const ssize_t size = getxattr(file.c_str(), name.c_str(), value, sizeof value);
    return size < 0 ? "none" : std::string(value, size);
}

class Attributes : public testing::Test {
protected:
    // Where the host keeps no user attributes, OS/2 programs can keep none either.
    void SetUp() override {
        // Support depends on the file system that holds the sandbox, so it is tried there on a
        // real file. Errors other than ENOTSUP do not skip the tests.
        const fs::path probe = box.Folder() / "probe";
        WriteFile(probe, "");
        if (setxattr(probe.c_str(), "user.PROBE", "", 0, 0) != 0 && errno == ENOTSUP)
            GTEST_SKIP() << "the host's file system here keeps no user extended attributes";
        fs::remove(probe);
    }

    Outcome Run(const fs::path& program, const Sandbox::Arguments& arguments) {
        const Outcome outcome = box.Run(program, arguments);
        EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
        return outcome;
    }

    Sandbox box;
};

TEST_F(Attributes, StayWithTheFileForAnotherProcessToRead) {
    const fs::path program = box.Install(TestModule("files/ATTRS.EXE"));
    EXPECT_EQ(Run(program, {"write"}).out, Written);
    const fs::path file = box.Folder() / "EAS.DAT";
    // The literal is in two parts because the A would otherwise be taken as one more digit of the
    // \x80 escape.
    EXPECT_EQ(HostAttribute(file, "user..LONGNAME"), "\x80"
                                                     "A long name");
    // It was given when the file was made and deleted again by an empty value under a name in
    // another case.
    EXPECT_EQ(HostAttribute(file, "user.MYAPP.DATA"), "none");
    EXPECT_EQ(Run(program, {"read"}).out, Read);

    // A host file with attributes of its own shows only those that OS/2 could have made.
    const fs::path other = box.Folder() / "other";
    WriteFile(other, "");
    // The size is given as 2 because the first byte, the flags, is zero and would end a C string.
    ASSERT_EQ(setxattr(other.c_str(), "user.lower", "\0v", 2, 0), 0);
    ASSERT_EQ(setxattr(other.c_str(), "user.UPPER", "\0v", 2, 0), 0);
    EXPECT_THAT(Run(program, {"read", "OTHER"}).out,
                HasSubstr("enumerate from 1: 0 count 1: UPPER 00 1\n"));
    // This scene comes last: it counts on the attributes left by "write", and it makes EAS.DAT
    // read-only.
    EXPECT_EQ(Run(program, {"errors"}).out, Refused);
}

// Without leave to read the file, the host will not give its attributes either; root is made to
// lack that leave by losing its power to pass over permissions.
TEST_F(Attributes, ThatTheHostRefusesToReadGiveItsErrorAndNotNone) {
    const fs::path program = box.Install(TestModule("files/ATTRS.EXE"));
    const fs::path file = box.Folder() / "EAS.DAT";
    WriteFile(file, "");
    ASSERT_EQ(setxattr(file.c_str(), "user.EXTRA", "\0x", 2, 0), 0);
    fs::permissions(file, fs::perms::none);
    Sandbox::Arguments command{Built("bin/os2run").string(), program.string(), "read"};
    // The program run by setpriv cannot regain a capability that is missing from the bounding set,
    // even as root.
    if (geteuid() == 0)
        command.insert(command.begin(),
                       {"setpriv", "--bounding-set", "-dac_override,-dac_read_search"});
    const Outcome outcome = box.StartCommand(command).Finish();
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;

    // Each of the nine calls of the "read" scene fails and prints a single line, with the error
    // straight after the first colon.
    std::istringstream lines(outcome.out);
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count)
        EXPECT_THAT(line, testing::ContainsRegex("^[^:]+: 5( |$)")); // ERROR_ACCESS_DENIED
    EXPECT_EQ(count, 9) << outcome.out;
}

TEST_F(Attributes, AreSetAndFoundInTheShortForm) {
    const fs::path program = box.Install(TestModule("files/ATTRS.EXE"));
    WriteFile(box.Folder() / "EAS.DAT", "");
    EXPECT_EQ(Run(program, {"16-bit"}).out,
              "16-bit set: 0\n16-bit find: 0 count 1: EAS.DAT S16=ab\n");
}

TEST_F(Attributes, AreTheSameWhenTraced) {
    SetOptions(box, {{LevelOption, 3}});
    const fs::path program = Enable(box, TestModule("files/ATTRS.EXE"));
    EXPECT_EQ(Run(program, {"write"}).out, Written);
    EXPECT_EQ(Run(program, {"read"}).out, Read);
    // The trace is read before the "errors" scene runs, whose calls are meant to fail.
    const std::string trace = ReadTrace(box, program);
    for (const char* call : {"Dos32QueryPathInfo", "Dos32EnumAttribute", "Dos32FindFirst",
                             "Dos16QPathInfo", "Dos16EnumAttribute"})
        EXPECT_THAT(trace, HasSubstr(std::string(call) + " Exit\n     PASS")) << call;
    EXPECT_THAT(trace, HasSubstr("szName = \".LONGNAME\""));
    EXPECT_EQ(Run(program, {"errors"}).out, Refused);
}

} // namespace
