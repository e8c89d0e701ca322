// Files, directories, the profile and system information, as an OS/2 program sees them.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <sstream>

#include "tests/support/sandbox.h"

namespace {

// Requests to CALLS.EXE, each with the answer expected.
using Dialogue = std::vector<std::pair<std::string, std::string>>;

class Files : public testing::Test {
protected:
    Process Start() { return sandbox.Start(TestModule("files/CALLS.EXE")); }
    fs::path Here(const std::string& name) const { return sandbox.Folder() / name; }

    // Sends all requests to a new process and then compares its output line by line. A process
    // that stops early gives empty lines, so the first request without an answer is named. Handles
    // start again at 3 with each call, while the files of the sandbox stay.
    void Expect(const Dialogue& dialogue) {
        Process process = Start();
        for (const auto& [request, answer] : dialogue)
            process.Send(request + '\n');
        const Outcome outcome = process.Finish();
        EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
        std::istringstream lines(outcome.out);
        for (const auto& [request, answer] : dialogue) {
            std::string line;
            std::getline(lines, line);
            EXPECT_EQ(line, answer) << request;
        }
    }

    Sandbox sandbox;
};

// In "open NAME FLAGS MODE" the flags are 1 open, 2 replace, 10 create; the mode is the sharing
// (1 deny all, 2 deny writing, 3 deny reading, 4 deny none) and the access (0 read, 1 write, 2
// both).
TEST_F(Files, OpenReadWriteAndSeek) {
    // Every write to /dev/full fails for lack of space, which the program must see as 0 bytes
    // written.
    fs::create_symlink("/dev/full", Here("full"));
    // The steps build on each other. X makes the text aXcdef and leaves the position at 2, which
    // the duplicate handle 4 shares: a seek by -16 from there fails, and after the cut to 4 bytes
    // handle 4 reads "cd". Handle 3 is free again after its close, so the next open gets it, and
    // the one after that gets 5. A write to CON appears in the output just before its count.
    Expect({
        {"open Data.txt 1 42", "error 110"},
        {"open no/Data.txt 10 42", "error 3"},
        {"open a|b 10 42", "error 123"},
        {"open *.txt 10 42", "error 123"},
        {"open . 1 40", "error 5"},
        {"open Data.txt 10 02", "error 12"},
        {"open - 1 40", "error 87"},
        {"open Data.txt 10 42", "handle 3 action 2"},
        {"open DATA.TXT 10 42", "error 110"},
        {"write 3 abcdef", "6"},
        {"seek 3 0 2", "6"},
        {"seek 3 1 0", "1"},
        {"write 3 X", "1"},
        {"seek 3 FFFFFFF0 1", "error 131"},
        {"dup 3 FFFFFFFF", "4"},
        {"close 3", "ok"},
        {"close 3", "error 6"},
        {"resize 4 4", "ok"},
        {"read 4 9", "cd"},
        {"open data.txt. 11 40", "handle 3 action 1"},
        {"read 3 9", "aXcd"},
        {"write 3 x", "error 5"},
        {"open DATA.txt 12 41", "handle 5 action 3"},
        {"read 5 1", "error 5"},
        {"write 5 new", "3"},
        {"open nul 12 12", "handle 6 action 1"},
        {"write 6 gone", "4"},
        {"type 5", "0"},
        {"type 6", "1"},
        {"open CON 1 42", "handle 7 action 1"},
        {"write 7 shown", "shown5"},
        {"open full 1 41", "handle 8 action 1"},
        {"write 8 lost", "0"},
    });
    // The open with flags 12 replaced the old text, so nothing of aXcd may remain behind the three
    // new bytes.
    EXPECT_EQ(ReadFile(Here("Data.txt")), "new");
    EXPECT_FALSE(fs::exists(Here("nul")));
}

TEST_F(Files, SharingHoldsBetweenProcessesAndEndsWithThem) {
    WriteFile(Here("log"), "kept");
    Process holder = Start();
    // The holder writes and denies writing to others. The answer is awaited, since the other
    // process could otherwise open the file first.
    holder.Send("open log 1 21\n");
    ASSERT_TRUE(holder.WaitForOutput("handle 3"));
    // Mode 20 fails although it only reads, because it would deny the writing that the holder
    // already does. Mode 30 denies reading, which the holder does not do, so it succeeds; from
    // then on it shuts out the mode 40 of its own process.
    Expect({
        {"open log 2 41", "error 32"},
        {"open log 1 20", "error 32"},
        {"delete log", "error 32"},
        {"move log other", "error 32"},
        {"open log 1 30", "handle 3 action 1"},
        {"open log 1 40", "error 32"},
        {"read 3 9", "kept"},
    });
    // A killed process has no chance to close its handles itself.
    holder.Signal(SIGKILL);
    holder.Finish();
    // Denying all and asking for both kinds of access works only if neither earlier process still
    // counts as a user of the file.
    Expect({{"open log 1 12", "handle 3 action 1"}});
}

TEST_F(Files, AppendersThatFoundTheSameEndLoseNothing) {
    Process slow = Start();
    // Both processes find the end at 0 while the file is empty. Waiting for the answer to the seek
    // fixes that order; a write at the position found would then put "second" over "first,".
    slow.Send("open errors 11 41\nseek 3 0 2\n");
    ASSERT_TRUE(slow.WaitForOutput("\n0\n"));
    Expect(
        {{"open errors 11 41", "handle 3 action 1"}, {"seek 3 0 2", "0"}, {"write 3 first,", "6"}});
    slow.Send("write 3 second\n");
    slow.Finish();
    EXPECT_EQ(ReadFile(Here("errors")), "first,second");
}

// Writes go on without a lock on the handle; its file must still stay open under each of them.
TEST_F(Files, AFileReplacedOrClosedUnderWritesStaysOpenUntilTheyAreDone) {
    const Outcome outcome = sandbox.Run(TestModule("files/HRACE.EXE"));
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    // Asserted first because file_size throws for a file that does not exist.
    ASSERT_TRUE(fs::exists(Here("UNRELATED")));
    EXPECT_EQ(fs::file_size(Here("UNRELATED")), 0u);

    const Outcome pipe = sandbox.Run(TestModule("files/HRACE.EXE"), {"PIPE"});
    EXPECT_EQ(pipe.exitCode, 0) << pipe.err;

    const Outcome handler = sandbox.Run(TestModule("files/HRACE.EXE"), {"HANDLER"});
    EXPECT_EQ(handler.exitCode, 0) << handler.err;
    EXPECT_EQ(ReadFile(Here("OTHER")), "handled");
}

TEST_F(Files, DatesAreLocalAndReadOnlyBindsEveryone) {
    sandbox.environment["TZ"] = "EST5EDT,M3.2.0,M11.1.0";
    WriteFile(Here("file"), "12345");
    // Attributes 21 are archived (20) and read-only (1), in hexadecimal. The later opens to write
    // or replace and the delete must fail even when root runs the test. Reading stays possible,
    // but a handle opened to read cannot take the read-only mark away.
    Expect({
        {"open file 1 12", "handle 3 action 1"},
        {"stamp 3 1", "ok"},
        {"close 3", "ok"},
        {"status FILE", "1996-7-4 12:34:56 size 5 attributes 21"},
        {"open file 1 42", "error 5"},
        {"open file 2 40", "error 5"},
        {"delete file", "error 5"},
        {"open file 1 40", "handle 3 action 1"},
        {"stamp 3 0", "error 5"},
    });
    struct stat status;
    ASSERT_EQ(stat(Here("file").c_str(), &status), 0);
    // In July the zone is on summer time, four hours behind UTC, so the local 12:34:56 is 16:34:56
    // here. An offset of five hours would show a standard time used for a summer date.
    EXPECT_EQ(status.st_mtime, 836498096); // 16:34:56 UTC
}

TEST_F(Files, DrivesAndDirectories) {
    // The first directory does not exist, so the search has to pass over it and go on to the
    // second.
    sandbox.environment["WHERE"] = "C:\\none;C:\\Top";
    // The order matters: "cd" sets the directory of drive C while another drive may be current,
    // and "disk 3" then makes C current, so that later names without a drive start from C:\Top.
    // Names that differ only in case are the same one, so making TOP fails, yet a file may be
    // moved to its own name in another case.
    Expect({
        {"full Q:\\x", "error 15"},
        {"full C:\\..\\profile", "error 3"},
        {"full C:a<b", "error 123"},
        {"full C:" + std::string(257, 'x'), "error 206"},
        {"mkdir c:/Top", "ok"},
        {"mkdir c:/TOP", "error 5"},
        {"cd c:\\Top", "ok"},
        {"full c:x/./y/../*", "C:\\Top\\x\\*"},
        {"disk 3", "ok"},
        {"full ..", "C:\\"},
        {"open größe 10 42", "handle 3 action 2"},
        {"close 3", "ok"},
        {"move größe Größe", "ok"},
        {"move Größe Z:x", "error 17"},
        {"mkdir sub", "ok"},
        {"move sub größe", "error 5"},
        {"find * 0", "Größe"},
        {"search 2 WHERE sub", "C:\\Top\\sub"},
        {"search 2 WHERE absent", "error 2"},
        {"cd Größe", "error 3"},
        {"rmdir .", "error 16"},
        {"rmdir SUB", "ok"},
        {"find \\* 10", "Top"},
    });
    // The host must see the name in UTF-8 and in the case that the last move gave it.
    EXPECT_TRUE(fs::exists(sandbox.DriveC() / "Top/Größe"));
}

TEST_F(Files, Searches) {
    for (const char* folder : {"one", "two"})
        fs::create_directory(Here(folder));
    for (const char* name :
         {"b.EXE", "a.exe", "ab.exe.bak", "Plain",
          "two/a-name-too-long-for-the-buffer-of-the-program-that-does-the-search"})
        WriteFile(Here(name), "");
    // These links lead to a sibling, back to the folder they are reached from, to a parent and to
    // nothing. The search may show only the first kind.
    fs::create_symlink("../two", Here("one/across"));
    fs::create_symlink("../one", Here("two/back"));
    fs::create_symlink("..", Here("one/up"));
    fs::create_symlink("nowhere", Here("one/dangling"));
    ASSERT_EQ(mkfifo(Here("pipe").c_str(), S_IRWXU), 0);
    Expect({
        {"find *.* 0", "a.exe ab.exe.bak b.EXE Plain"},
        {"find *.exe 0", "a.exe b.EXE"},
        {"find A??.* 0", "a.exe ab.exe.bak"},
        {"find *. 0", "Plain"},
        {"find plain 0", "Plain"},
        {"find * 1010", ". .. one two"},
        {"find ONE 10", "one"},
        {"find one 0", "error 18"},
        {"find none/* 0", "error 3"},
        {"find two/* 0", "error 111"},
        {"find one/* 10", ". .. across"},
        {"find one/across/* 1010", ". .."},
    });
}

TEST_F(Files, ProfileKeepsValuesAndReportsFailures) {
    Expect({{"put App b 5%\t41", "ok"}, {"put App a much-too-long", "ok"}, {"put Old k v", "ok"}});
    // A second process asks, so the answers come from what was saved. A "$" stands for a zero
    // byte: a list of names ends with two. A "-" for the value deletes the key, and one for the
    // key as well deletes the application.
    Expect({
        {"get App b -", "5%\t41$"},
        {"get App a -", "error 4363"},
        {"get App c default", "default$"},
        {"get App c -", "error 4868"},
        {"get App - -", "a$b$$"},
        {"put App a -", "ok"},
        {"put Old - -", "ok"},
        {"get App - -", "b$$"},
        {"get - - -", "App$$"},
    });
    // A directory of this name stands in the way of saving the profile. The put must report that,
    // and the value saved before must survive.
    fs::create_directory(sandbox.Home() / "profile.new");
    Expect({{"put App b lost", "error 4870"}, {"get App b -", "5%\t41$"}});
}

TEST_F(Files, ConcurrentProfileWritersLoseNoKey) {
    std::vector<Process> writers;
    // All four are started before the first request, and key n goes to writer n % 4, so each sets
    // 20 keys while the others do the same. A writer that saved an old copy of the profile would
    // drop keys of the others.
    for (int n = 0; n < 4; ++n)
        writers.push_back(Start());
    Dialogue checks;
    for (size_t n = 0; n < 80; ++n) {
        const std::string key = std::to_string(n);
        writers[n % writers.size()].Send("put App " + key + " set\n");
        checks.emplace_back("get App " + key + " -", "set$");
    }
    // All writers must be done before the checks, which run in a process of their own.
    for (Process& writer : writers)
        writer.Finish();
    Expect(checks);
}

TEST_F(Files, VersionAndClock) {
    sandbox.environment["OS2RUN_VERSION"] = "2.1";
    Expect({{"version", "20 10"}});

    sandbox.environment["TZ"] = "EAST-5:30";
    // In TZ a minus sign means east of Greenwich, so 5:30 hours east are -330 minutes west.
    const time_t before = time(nullptr);
    Process process = Start();
    process.Send("now\n");
    std::istringstream answer(process.Finish().out);
    tm local{};
    int minutesWest = 0;
    answer >> local.tm_year >> local.tm_mon >> local.tm_mday >> local.tm_hour >> local.tm_min >>
        local.tm_sec >> minutesWest;
    // A tm counts years from 1900 and months from 0.
    local.tm_year -= 1900;
    local.tm_mon -= 1;
    EXPECT_EQ(minutesWest, -330);
    // timegm takes the local time for UTC, and the offset corrects it: 17:30 here is 17:30 - 5:30
    // = 12:00 UTC.
    EXPECT_NEAR(timegm(&local) + minutesWest * 60, before, Patience.count());
}

TEST_F(Files, OnlyATerminalGetsUtf8) {
    // Without O_NONBLOCK the read below would wait forever if nothing came, instead of letting
    // WaitUntil give up.
    const int terminal = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_EQ(unlockpt(terminal), 0);
    // Both writes send the same three bytes of the OS/2 code page and report 3. Only handle 3 is a
    // terminal; standard output is collected by the test and must get the bytes unchanged.
    Expect({
        {"open " + std::string(ptsname(terminal)) + " 1 41", "handle 3 action 1"},
        {"write 3 \xC9\x82.", "3"},
        {"write 1 \xC9\x82.", "\xC9\x82.3"},
    });
    // The text takes 3 + 2 + 1 = 6 bytes in UTF-8, and the byte held back from the read keeps a
    // zero at its end.
    char shown[16] = "";
    EXPECT_TRUE(WaitUntil([&] { return read(terminal, shown, sizeof shown - 1) > 0; }));
    EXPECT_STREQ(shown, "╔é.");
    close(terminal);
}

TEST_F(Files, EditNamesFollowTheWildcards) {
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"IN.TXT", "*.BAK", "IN.BAK"},
        {"IN.TXT", "*", "IN.TXT"},
        {"IN.TXT", "*.*", "IN.TXT"},
        {"IN.TXT", "?N.*", "IN.TXT"},
        {"IN.TXT", "X*.*", "XN.TXT"},
        {"IN.TXT", "*.?", "IN.T"},
        {"IN.TXT", "???.BAK", "IN.BAK"},
        {"IN.TXT", "*n.*", "In.TXT"}, // "*" stops at the letter in either case
        {"IN.TXT", "A?C", "ANC"},     // a dot is not taken by "?" nor replaced
        {"AB", "A?C", "ABC"},
        {"X", "A?C", "AC"},
        {"IN.TXT", "OUT", "OUT"},
        {"README", "*.TXT", "README.TXT"},
        {"README", "?*X", "READMEX"}, // a "*" whose next character never comes takes the rest
        {"A.B.C", "*.X", "A.X"},
        {"A.B.C", "*.*.Z", "A.B.Z"},
        {"A.B.C", "*.*", "A.B.C"},
        {"FOO.BAR", "FOO.??X", "FOO.BAX"},
        {"IN.TXT", ".*", ".TXT"},
    };
    Sandbox::Arguments arguments;
    std::string expected;
    // One run takes all the pairs and prints one line for each, in order.
    for (const auto& [source, edit, target] : cases) {
        arguments.insert(arguments.end(), {source, edit});
        expected += target + "\n";
    }
    const Outcome outcome = sandbox.Run(TestModule("files/EDITNAME.EXE"), arguments);
    EXPECT_EQ(outcome.out, expected) << outcome.err;
    EXPECT_EQ(outcome.exitCode, 0);
}

TEST_F(Files, SixteenBitAndStartUpCalls) {
    sandbox.environment["COLOUR"] = "red";
    const Outcome outcome = sandbox.Run(TestModule("files/FORMS.EXE"));
    // The output is compared whole, so a single further word from the program fails the test.
    EXPECT_EQ(outcome.out, "all done") << outcome.err;
    EXPECT_EQ(outcome.exitCode, 0);
}

} // namespace
