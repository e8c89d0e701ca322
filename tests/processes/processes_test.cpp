// Child processes and pipes, plain and traced: the output is the same either way.
#include <gmock/gmock.h>

#include <csignal>

#include "tests/support/trace.h"

using testing::HasSubstr;

namespace {

// Each test gets a fixture of its own, and so a fresh sandbox with untraced programs.
class Processes : public testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"PROCS.EXE", "CHILD.EXE", "PIPES.EXE"})
            system.Install(TestModule(fs::path("processes") / name));
        // The same program under a second name.
        system.Install(TestModule("processes/PIPES.EXE"), "CLIENT.EXE");
        std::string image = ReadFile(system.Folder() / "CHILD.EXE");
        // Both names have eight letters, so nothing in the image moves and only the imported
        // module's name changes. The program then asks for a module that does not exist, which the
        // parent reports as "failing object <NOSUCHDL>". If the name were not found, replace would
        // throw.
        image.replace(image.find("DOSCALLS"), 8, "NOSUCHDL");
        WriteFile(system.Folder() / "BROKEN.EXE", image);
    }

    // Nothing here turns tracing off again, so a test that compares both ways must make its plain
    // run first. The children are enabled as well as their parents, since each program file is
    // switched on by name.
    void EnableTracing() {
        for (const char* name : {"PROCS.EXE", "CHILD.EXE", "PIPES.EXE", "CLIENT.EXE"})
            ASSERT_EQ(system.RunTool("varnok", {"-ON", "-ALL", name}).exitCode, 0);
        SetOptions(system, {{LevelOption, ContentsLevel}});
    }

    std::string Trace(const char* name) const { return ReadTrace(system, system.Folder() / name); }

    Sandbox system;
    // Built from system, so it must stay declared after it: members are initialized in the order
    // of their declaration.
    const fs::path parent = system.Folder() / "PROCS.EXE";
};

// Compared as a whole, so the order of the lines matters too. A child that the parent waits for
// prints before the parent's own line about it. The output that came through the pipe ends in a
// line break, which is why the closing bracket of "piped" stands on a line of its own.
constexpr char ParentOutput[] = R"(type: 0 4002
no type: 2
child: name <ECHOER> tail <Echo 7>
child: <ALPHA=1>
child: <BETA=two words>
sync: 0, 0 7
child: name <PROCS> tail <Echo 0>
child: no variables
empty environment: 0, 0 0
failing object <NOSUCH.EXE>
missing: 2
failing object <NOSUCHDL>
broken: 2
failing object <->
unknown flags: 1
bad results: 87
piped: 0, <child: name <PROCS> tail <Echo 3>
>
waited: 0, the same: 1, 0 3
again: 128
child: given 0, kept 6
handles: 0
the parent reads <from the child>
sleeper: 0
kill: 0
waited: 0, the same: 1, 3
kill again: 303
bad action: 87
bad option: 87
child: name <PROCS> tail <Echo 9>
child: <BETA=16>
16-bit sync: 0, 0 9
16-bit kill: 0
16-bit wait: 0, the same: 1, 3
async: 0
its result is gone: 128
kill async: 0
)";

TEST_F(Processes, ChildrenGetTheirArgumentsEnvironmentAndHandlesAndParentsTheirResults) {
    const Outcome plain = system.Run(parent, {"Parent"});
    EXPECT_EQ(plain.out, ParentOutput);
    EXPECT_EQ(plain.exitCode, 0);

    // The same sandbox is used again, so the traced run also meets the files that the plain run
    // left behind.
    EnableTracing();
    const Outcome traced = system.Run(parent, {"Parent"});
    EXPECT_EQ(traced.out, ParentOutput);
    EXPECT_EQ(traced.exitCode, 0);
    // Equal output alone would also result if tracing had never started, so the traces are checked
    // for calls that the programs make.
    EXPECT_THAT(Trace("PROCS.EXE"), HasSubstr(R"(| Dos32ExecPgm Exit
     PASS | Return code: 0 (NO_ERROR)
)"));
    EXPECT_THAT(Trace("CHILD.EXE"), HasSubstr("Dos32GetInfoBlocks Exit"));
}

TEST_F(Processes, SessionsShareTheTerminalAndFindTheirProgramAlongPath) {
    fs::create_directory(system.Folder() / "BIN");
    // Under this name the program exists only in BIN, so a session can start it only by a search
    // along PATH.
    fs::copy_file(system.Folder() / "CHILD.EXE", system.Folder() / "BIN/INBIN.EXE");
    const char* const path = std::getenv("PATH");
    // The host's own PATH stays in front, and an unset one counts as empty.
    system.environment["PATH"] =
        std::string(path ? path : "") + ";Z:" + (system.Folder() / "BIN").string();
    Process starter = system.Start(parent, {"Sessions"});
    // The sessions run beside their starter, so each line is looked for by itself and the output
    // is not compared as a whole.
    for (const char* line :
         {"session: 0\n", "16-bit session: 0\n", "missing: 2\n",
          "child: name <CHILD.EXE> tail <Echo 5>\n", "child: <ALPHA=session>\n", "tail <Echo 6>\n"})
        EXPECT_TRUE(starter.WaitForOutput(line)) << starter.Output();
}

constexpr char AnonymousOutput[] = R"(create: 0
read <one two three>
type 2
16-bit: 0
broken: 109
bad pointer: 87
)";

// "listening" appears twice, once for each pipe that the server makes. The 7 in the two state
// lines is the key that the server gave with its semaphore, and the line "0 0" is the record that
// ends the list.
constexpr char ServerOutput[] = R"(create: 0 <>
second instance: 231 <>
not a pipe: 3 <>
bad mode: 87 <>
write unconnected: 233 <>
private semaphore: 87 <>
no semaphore: 187 <>
semaphore: 0 <>
set no wait: 0 <>
connect without waiting: 233 <>
set wait: 0 <>
listening
connect: 0 <>
posted: 0 <>
semaphore state: 0 <>
1 7 some
2 7
0 0
too small: 111 <>
message: 0 <hello>
message: 0 <world!>
question: 0 <a question>
answer: 0 <>
long: 0 <>
info: 0 <>
512 512 1 1 \PIPE\TEST\MESSAGES
info too small: 111 <>
info level: 124 <>
after the client closed: 0 <>
state 4
write to the closed: 109 <>
connect again: 109 <>
disconnect: 0 <>
connect: 0 <>
call: 0 <call>
reply: 0 <>
16-bit create: 0 <>
listening
16-bit connect: 0 <>
bytes: 0 <abcdefghi>
16-bit state: 0 <>
40FF
)";

// The three parts are one message of 20 bytes read 8 at a time: 8, 8 and 4. Result 234 says that
// more of the message is left, and the last part gives 0. The peek before them took 4 bytes
// without removing them, so the first part starts at the beginning again.
constexpr char ClientOutput[] = R"(missing: 2 <>
wait for a missing: 230 <>
wait: 0 <>
open: 0 <>
busy: 231 <>
state 0401
byte read mode: 0 <>
bad state: 87 <>
transact: 0 <an answer>
peek 4 <a me> 20 20 3
part: 234 <a messag>
part: 234 <e of 20 >
part: 0 <byte>
no data: 0 <>
read: 232 <>
not a pipe: 230 <>
no handle: 6 <>
call: 0 <called back>
wait for bytes: 0 <>
read from inbound: 5 <>
open: 0 <>
)";

constexpr char ThreadsOutput[] = R"(create: 0 <>
connect: 0 <>
read: 0 <from a thread>
the thread reads: 0 <back>
)";

TEST_F(Processes, PipesJoinThreads) {
    const fs::path program = system.Folder() / "PIPES.EXE";
    // Plain comes first, because EnableTracing lasts for the rest of the test.
    for (const bool isTraced : {false, true}) {
        SCOPED_TRACE(isTraced ? "traced" : "plain");
        if (isTraced)
            EnableTracing();
        EXPECT_EQ(system.Run(program, {"Anonymous"}).out, AnonymousOutput);
        EXPECT_EQ(system.Run(program, {"Threads"}).out, ThreadsOutput);
    }
    EXPECT_THAT(Trace("PIPES.EXE"), HasSubstr("Dos32ConnectNPipe Exit"));
}

// The server and the client are different files, so that each has a trace of its own.
TEST_F(Processes, NamedPipesJoinAServerAndItsClients) {
    for (const bool isTraced : {false, true}) {
        SCOPED_TRACE(isTraced ? "traced" : "plain");
        if (isTraced)
            EnableTracing();
        Process server = system.Start(system.Folder() / "PIPES.EXE", {"Server"});
        // The server prints this only after the checks that need a pipe without a client. A client
        // started earlier could connect in the middle of them and change their results.
        ASSERT_TRUE(server.WaitForOutput("listening\n")) << server.Output();
        // Runs to the client's end while the server is still alive, as each waits for the other
        // along the way.
        const Outcome client = system.Run(system.Folder() / "CLIENT.EXE", {"Client"});
        EXPECT_EQ(client.out, ClientOutput);
        const Outcome served = server.Finish();
        EXPECT_EQ(served.out, ServerOutput);
        EXPECT_EQ(served.exitCode, 0);
    }
    // Each trace is checked for a call that only its own side makes.
    EXPECT_THAT(Trace("PIPES.EXE"), HasSubstr("Dos16ConnectNmPipe Exit"));
    EXPECT_THAT(Trace("CLIENT.EXE"), HasSubstr("Dos32CallNPipe Exit"));
}

// The state 0501 differs from the client's 0401 above by the message read mode, which the heir has
// just set.
constexpr char InheritorOutput[] = R"(listen: 233 <>
open: 0 <>
write: 0 <>
heir: message mode: 0 <>
heir: state 0501
heir: part: 234 <a messag>
heir: part: 234 <e of 20 >
heir: part: 0 <byte>
child: 0 <>
from the child: 0 <from the heir>
)";

// The child reads the message in parts, so it knows that its end is one of a message pipe.
TEST_F(Processes, ChildInheritsTheEndOfANamedPipe) {
    for (const bool isTraced : {false, true}) {
        SCOPED_TRACE(isTraced ? "traced" : "plain");
        if (isTraced)
            EnableTracing();
        EXPECT_EQ(system.Run(system.Folder() / "PIPES.EXE", {"Inheritor"}).out, InheritorOutput);
    }
}

// Clients that come at the same moment must not take one instance from each other.
TEST_F(Processes, CallersThatComeAtOnceAreServedOneAfterAnother) {
    const fs::path program = system.Folder() / "PIPES.EXE";
    Process counter = system.Start(program, {"Counter"});
    ASSERT_TRUE(counter.WaitForOutput("listening\n")) << counter.Output();
    // All callers are started before the first is waited for, so that their calls overlap.
    std::vector<Process> callers;
    for (int caller = 0; caller < 8; ++caller)
        callers.push_back(system.Start(program, {"Caller", "caller" + std::to_string(caller)}));
    for (int caller = 0; caller < 8; ++caller) {
        const std::string name = "caller" + std::to_string(caller);
        // Each caller sends its own name and must get it back, so a reply that reached the wrong
        // caller would show.
        EXPECT_EQ(callers[caller].Finish().out, "call: 0 <" + name + ">\n");
    }
    // The counter stops by itself after eight callers. The number in the loops above must agree
    // with its Callers, or it would go on waiting for the rest.
    EXPECT_EQ(counter.Finish().out, "listening\nserved 8\n");
}

TEST_F(Processes, NamedPipeGoesWithItsKilledServer) {
    const fs::path program = system.Folder() / "PIPES.EXE";
    // The second round shows that the name can be used again after the first server was killed.
    for (int round = 0; round < 2; ++round) {
        Process server = system.Start(program, {"Server"});
        ASSERT_TRUE(server.WaitForOutput("listening\n")) << server.Output();
        server.Signal(SIGKILL);
        // The server must be gone before the next program looks for its pipe. A death by signal is
        // reported as 128 plus the signal's number, here 137.
        EXPECT_EQ(server.Finish().exitCode, 128 + SIGKILL);
        EXPECT_EQ(system.Run(program, {"Gone"}).out, "wait: 230 <>\nopen: 2 <>\n");
    }
}

} // namespace
