// Semaphores, queues, shared memory and sessions, as the roles of IPC.EXE meet them.

#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <random>
#include <thread>

#include "tests/support/trace.h"

using testing::HasSubstr;

namespace {

std::string Repeated(const std::string& text, int count) {
    return count ? text + Repeated(text, count - 1) : "";
}

bool IsInState(const Process& process, char state) {
    const std::string status = ReadFile("/proc/" + std::to_string(process.Id()) + "/stat");
    return status.find(std::string(") ") + state) != std::string::npos;
}

// The second look rules out one that was only waiting for another to let go of the table.
bool AreAllAsleep(const std::vector<Process>& processes) {
    const auto isAsleep = [](const Process& process) { return IsInState(process, 'S'); };
    return std::ranges::all_of(processes, isAsleep) && std::ranges::all_of(processes, isAsleep);
}

void Kill(Process& process) {
    process.Signal(SIGKILL);
    EXPECT_THAT(process.Finish().out, testing::Not(HasSubstr("line ")));
}

class Ipc : public testing::Test {
protected:
    Process Start(const std::string& role, const std::string& firstOutput = "ready\n") {
        Process process = system.Start(program, {role});
        EXPECT_TRUE(process.WaitForOutput(firstOutput)) << role << ": " << process.Output();
        return process;
    }

    bool HasSharedMemoryFiles() const {
        return std::ranges::any_of(fs::directory_iterator(system.Home()), [](const auto& entry) {
            return entry.path().filename().string().starts_with("shared-");
        });
    }

    Sandbox system;
    fs::path program = TestModule("ipc/IPC.EXE");
};

class Alone : public Ipc, public testing::WithParamInterface<const char*> {};

TEST_P(Alone, MeetsItsExpectations) {
    const Outcome outcome = system.Run(program, {GetParam()});
    EXPECT_EQ(outcome.out + outcome.err, "");
    EXPECT_EQ(outcome.exitCode, 0);
}

INSTANTIATE_TEST_SUITE_P(Ipc, Alone,
                         testing::Values("Mutexes", "OwnerStoppedAtExit", "EventsAndMuxWaits",
                                         "Queues", "Segments", "RamSemaphores", "Timers",
                                         "SelectSessions"),
                         [](const auto& test) { return test.param; });

class IpcWatched : public Ipc {
protected:
    void SetUp() override {
        if (system.StartCommand({"strace", "-o", "calls", "true"}).Finish().exitCode != 0)
            GTEST_SKIP() << "system calls cannot be watched here";
    }

    Outcome RunWatched(const std::string& role, const std::string& expression) {
        const fs::path launcher = Built("bin/os2run");
        return system
            .StartCommand(
                {"strace", "-f", "-o", "calls", "-e", expression, launcher, program, role})
            .Finish();
    }
};

// A new table grows in the middle of its changes, which makes that the worst moment to die.
TEST_F(IpcWatched, KillHalfwayThroughAChangeIsUndone) {
    for (int growth = 1; growth <= 12; ++growth) {
        SCOPED_TRACE(growth);
        fs::remove(system.Home() / "objects");
        const std::string kill = "inject=fallocate:signal=KILL:when=" + std::to_string(growth);
        EXPECT_EQ(RunWatched("Host", kill).exitCode, 128 + SIGKILL);
        Process host = Start("Host");
        Kill(host);
    }
}

TEST_F(IpcWatched, UncontendedMutexMakesNoSystemCall) {
    const Outcome outcome = RunWatched("Uncontended", "trace=all");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.out << outcome.err;
    EXPECT_LT(std::ranges::count(ReadFile(system.Folder() / "calls"), '\n'), 10'000);
}

TEST_F(IpcWatched, MemoryQueryMakesNoSystemCall) {
    const Outcome outcome = RunWatched("QueryMemory", "trace=all");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.out << outcome.err;
    EXPECT_LT(std::ranges::count(ReadFile(system.Folder() / "calls"), '\n'), 10'000);
}

TEST_F(Ipc, ProcessesMeetAndGiftsOutliveTheGiver) {
    Process host = Start("Host");
    Process guest = Start("Guest", "waiting\n");
    host.Send(".");
    ASSERT_TRUE(host.WaitForOutput("by queue\nready\n")) << host.Output() << guest.Output();
    guest.Send(".");
    ASSERT_TRUE(guest.WaitForOutput("ready\nready\n"));
    Kill(guest);
    EXPECT_EQ(host.Finish().out, "ready\nby queue\nready\nby address\n");
    system.Run(program, {"Queues"});
    EXPECT_FALSE(HasSharedMemoryFiles());
}

TEST_F(Ipc, KilledOwnerReleasesThoseWhoWait) {
    Process host = Start("Host");
    Process survivor = Start("Survivor", "waiting\n");
    Kill(host);
    EXPECT_EQ(survivor.Finish().out, "waiting\n");
}

TEST_F(Ipc, EveryPulseReleasesEveryWaiterOnce) {
    std::vector<Process> listeners;
    while (listeners.size() < 20)
        listeners.push_back(Start("Listener", "0"));
    Process pulser = Start("Pulser");

    std::string expected = "0";
    for (int turn = 1; turn <= 40; ++turn) {
        ASSERT_TRUE(WaitUntil([&] { return AreAllAsleep(listeners); }));
        pulser.Send(".");
        expected += turn % 2 ? '2' : '1';
        ASSERT_TRUE(pulser.WaitForOutput(Repeated("ready\n", turn + 1)));
        for (const Process& listener : listeners) {
            ASSERT_TRUE(WaitUntil([&] { return listener.Output().size() >= expected.size(); }));
            ASSERT_EQ(listener.Output(), expected);
        }
    }
}

TEST_F(Ipc, PosterKilledInMidPulseReleasesOnce) {
    Process listener = Start("Listener", "0");
    ASSERT_TRUE(WaitUntil([&] { return IsInState(listener, 'S'); }));
    listener.Signal(SIGSTOP);
    ASSERT_TRUE(WaitUntil([&] { return IsInState(listener, 'T'); }));
    Process poster = Start("HalfPulser");
    Kill(poster);
    listener.Signal(SIGCONT);
    ASSERT_TRUE(listener.WaitForOutput("01"));

    // Long enough for the event to be taken as posted for good, had the poster lived.
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    Process pulser = Start("Pulser");
    pulser.Send(".");
    EXPECT_TRUE(WaitUntil([&] { return listener.Output().size() > 2; }));
    EXPECT_EQ(listener.Output(), "012");
}

TEST_F(Ipc, KillAtAnyMomentLeavesNothingBehind) {
    const std::string room = system.Run(program, {"Filler"}).out;
    Process auditor = Start("Auditor");
    std::mt19937 random;
    for (int turn = 1; turn <= 30 && !HasFailure(); ++turn) {
        Process churner = Start("Churner");
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 5000));
        Kill(churner);
        auditor.Send(".");
        ASSERT_TRUE(auditor.WaitForOutput(Repeated("ready\n", turn + 1))) << auditor.Output();
    }
    EXPECT_EQ(auditor.Finish().exitCode, 0);
    EXPECT_EQ(system.Run(program, {"Filler"}).out, room);
    EXPECT_FALSE(HasSharedMemoryFiles());
}

TEST_F(Ipc, SessionGetsItsArgumentsUntouchedOrSaysWhyItCannotStart) {
    std::string image = ReadFile(system.Install(program));
    image.replace(image.find("QUECALLS"), 8, "NOSUCHDL");
    WriteFile(system.Folder() / "BROKEN.EXE", image);

    const Process parent = Start("StartSessions", "IPC.EXE 0 <>\n");
    EXPECT_THAT(parent.Output(), HasSubstr("MISSING.EXE 2 <>\nBROKEN.EXE 2 <NOSUCHDL>\n"));
    EXPECT_TRUE(parent.WaitForOutput("[$HOME;/tmp]"));
    EXPECT_THAT(parent.Output(), HasSubstr("[a b]"));
}

// The roles of 16-bit programs, as they are and traced at level 3, which must not change a thing.
// Two traced processes of one program would have the tracer say that they write two traces, so
// the second of a pair runs under another name.
class Sixteen : public Ipc, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        if (!GetParam())
            return;
        SetOptions(system, {{LevelOption, 3}});
        peer = system.Install(program, "PEER.EXE");
        program = system.Install(program);
        for (const fs::path& copy : {program, peer})
            ASSERT_EQ(system.RunTool("varnok", {"-ON", "-ALL", copy.filename()}).exitCode, 0);
    }

    Process StartPeer(const std::string& role, const std::string& firstOutput) {
        Process process = system.Start(peer, {role});
        EXPECT_TRUE(process.WaitForOutput(firstOutput)) << role << ": " << process.Output();
        return process;
    }

    fs::path peer = program;
};

TEST_P(Sixteen, RolesAloneMeetTheirExpectations) {
    for (const char* role : {"SystemSemaphores16", "MuxSemWaits16", "Queues16", "Timers16"}) {
        const Outcome outcome = system.Run(program, {role});
        EXPECT_EQ(outcome.out + outcome.err, "") << role;
        EXPECT_EQ(outcome.exitCode, 0) << role;
    }
    if (!GetParam())
        return;
    const std::string trace = ReadTrace(system, program);
    for (const std::string call : {"Dos16SemRequest", "Dos16MuxSemWait", "Dos16PeekQueue"})
        EXPECT_THAT(trace, HasSubstr(call + " Exit\n     PASS"));
}

TEST_P(Sixteen, SemaphoreOfAnOwnerThatEndsGoesToTheNextRequest) {
    for (const bool isKilled : {true, false}) {
        SCOPED_TRACE(isKilled ? "killed" : "ended");
        Process owner = Start("SemaphoreOwner16");
        Process waiter = StartPeer("SemaphoreWaiter16", "waiting\n");
        if (isKilled)
            Kill(owner);
        else
            EXPECT_EQ(owner.Finish().exitCode, 0);
        const Outcome outcome = waiter.Finish();
        EXPECT_EQ(outcome.out, "waiting\nmuxwait 105 0\nrequest 105\nrequest 0\n");
        EXPECT_EQ(outcome.exitCode, 0);
    }
}

TEST_P(Sixteen, QueueCarriesSegmentsThatTheWriterGave) {
    Process owner = Start("QueueOwner16");
    Process writer = StartPeer("QueueWriter16", "ready\n");
    writer.Send(".");
    ASSERT_TRUE(owner.WaitForOutput("ready\n1 6 given\nready\n")) << owner.Output();
    writer.Send(".");
    const Outcome outcome = owner.Finish();
    EXPECT_EQ(outcome.out, "ready\n1 6 given\nready\n2 6 again\n");
    EXPECT_EQ(outcome.exitCode, 0);
    const Outcome wrote = writer.Finish();
    EXPECT_EQ(wrote.out + wrote.err, "ready\nready\n");
    EXPECT_EQ(wrote.exitCode, 0);
    EXPECT_FALSE(HasSharedMemoryFiles());
}

INSTANTIATE_TEST_SUITE_P(Ipc, Sixteen, testing::Bool(),
                         [](const auto& test) { return test.param ? "Traced" : "Plain"; });

} // namespace
