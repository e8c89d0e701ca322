// Child processes and pipes, plain and traced: the output is the same either way.
#include <gmock/gmock.h>

#include "tests/support/trace.h"

using testing::HasSubstr;

namespace {

class Processes : public testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"PROCS.EXE", "CHILD.EXE"})
            system.Install(TestModule(fs::path("processes") / name));
        std::string image = ReadFile(system.Folder() / "CHILD.EXE");
        image.replace(image.find("DOSCALLS"), 8, "NOSUCHDL");
        WriteFile(system.Folder() / "BROKEN.EXE", image);
    }

    void EnableTracing() {
        for (const char* name : {"PROCS.EXE", "CHILD.EXE"})
            ASSERT_EQ(system.RunTool("varnok", {"-ON", "-ALL", name}).exitCode, 0);
        SetOptions(system, {{LevelOption, ContentsLevel}});
    }

    std::string Trace(const char* name) const { return ReadTrace(system, system.Folder() / name); }

    Sandbox system;
    const fs::path parent = system.Folder() / "PROCS.EXE";
};

constexpr char ParentOutput[] = R"(child: name <ECHOER> tail <Echo 7>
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

    EnableTracing();
    const Outcome traced = system.Run(parent, {"Parent"});
    EXPECT_EQ(traced.out, ParentOutput);
    EXPECT_EQ(traced.exitCode, 0);
    EXPECT_THAT(Trace("PROCS.EXE"), HasSubstr(R"(| Dos32ExecPgm Exit
     PASS | Return code: 0 (NO_ERROR)
)"));
    EXPECT_THAT(Trace("CHILD.EXE"), HasSubstr("Dos32GetInfoBlocks Exit"));
}

} // namespace
