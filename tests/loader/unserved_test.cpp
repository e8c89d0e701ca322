// A program that imports by name an entry that the system lacks loads, and stops at the call, plain
// and traced alike.
#include <gmock/gmock.h>

#include "tests/tracelibs/stand_in.h"

namespace {

TEST(Unserved, AnEntryImportedByNameEndsTheProcessOnlyWhenCalled) {
    Sandbox box;
    const auto check = [](const Outcome& outcome, const std::string& how) {
        EXPECT_EQ(outcome.out, "calling\n") << how;
        EXPECT_EQ(outcome.err, "os2run: the program called SESMGR.23, which is not implemented\n")
            << how;
        EXPECT_EQ(outcome.exitCode, 255) << how;
    };
    check(box.Run(box.Install(TestModule("loader/NENAMED.EXE"), "PLAIN.EXE")), "plain");
    const fs::path traced = Enable(box, TestModule("loader/NENAMED.EXE"));
    for (const ULONG level : {1, 2, 3}) {
        SetOptions(box, {{LevelOption, level}});
        check(box.Run(traced), "level " + std::to_string(level));
    }
}

} // namespace
