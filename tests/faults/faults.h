// A system with an enabled program in it, to which things are about to happen.
#pragma once

#include <csignal>

#include "tests/console/console.h"

struct Faults : Console {
    void SetUp() override {
        Install(TestModule("faults/WORKER.EXE"));
        Varnok("-ON -DOSCALLS WORKER.EXE");
    }

    std::string File(const std::string& name) const { return ReadFile(Folder() / name); }

    // Under a name of its own, and so with a trace of its own.
    Process StartWorker(const std::string& name, const std::string& pace) {
        Process worker = Start(Install(Folder() / "WORKER.EXE", name + ".EXE"), {pace});
        EXPECT_TRUE(worker.WaitForOutput("ready")) << worker.Output();
        return worker;
    }

    Process StartVarnok(Arguments arguments) {
        arguments.insert(arguments.begin(), Built("bin/varnok"));
        return StartCommand(arguments);
    }

    // Any warning, such as that of a PROC file, would show in the output.
    static void ExpectQuietEnd(Process& worker) {
        const Outcome outcome = worker.Finish();
        EXPECT_EQ(outcome.out + outcome.err, "ready\n");
        EXPECT_EQ(outcome.exitCode, 0);
    }

    void ExpectQuietRun() {
        Process worker = Start("WORKER.EXE", {"idle"});
        ExpectQuietEnd(worker);
    }
};
