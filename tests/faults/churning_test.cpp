// Another thread takes the memory of a call's buffers away and gives it back while the call runs:
// the call fails or succeeds, and os2run goes on, untraced as traced.
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <sstream>

#include "tests/console/console.h"
#include "tests/support/screen.h"

namespace {

// Enough for the race to be lost every time without the guarded copies: the memory calls are quick
// and touch the buffers little, and so need more.
int CallsOf(const std::string& group) {
    return group == "memory" ? 100000 : 30000;
}

// Under the emulator a few suffice to show that its faults end a copy as well.
constexpr int CallsUnderTheEmulator = 6000;

struct Churning : Console, testing::WithParamInterface<std::tuple<const char*, bool>> {};

bool NeedsDisplay(const std::string& group) {
    return group == "windows" || group == "drawing" || group == "controls";
}

// Window calls imported from PMWIN pass through its trace library unrecorded; only the churning
// thread's calls, whose number varies, show in the trace then.
bool IsRecorded(const std::string& group) {
    return group != "windows" && group != "controls";
}

TEST_P(Churning, EachCallAnswersAndTheProgramGoesOn) {
    const auto [group, isTraced] = GetParam();
    environment["CHURNING"] = "1";
    std::optional<Screen> screen;
    if (NeedsDisplay(group))
        screen.emplace(*this);
    Install(TestModule("faults/CHURNING.EXE"));
    if (isTraced) {
        Varnok("-ON -ALL CHURNING.EXE");
        Varnok("-L 3");
    }
    const Outcome outcome =
        Sandbox::Run(Folder() / "CHURNING.EXE", {group, std::to_string(CallsOf(group))});
    EXPECT_EQ(outcome.out, std::string(group) + ": as expected\n") << outcome.err;
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    if (isTraced) {
        const std::string trace = ReadFile(Folder() / "CHURNING.TRC");
        if (IsRecorded(group)) {
            EXPECT_GT(trace.size(), size_t(CallsOf(group)) * 100);
        }
        EXPECT_NE(trace.find("stopping at"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Groups, Churning,
                         testing::Combine(testing::Values("files", "memory", "queries", "names",
                                                          "exchanges", "screen", "sixteen",
                                                          "windows", "drawing", "controls"),
                                          testing::Bool()),
                         [](const auto& test) {
                             return std::string(std::get<0>(test.param)) +
                                    (std::get<1>(test.param) ? "Traced" : "Untraced");
                         });

bool HasEmulator() {
    std::istringstream folders(std::getenv("PATH") ? std::getenv("PATH") : "");
    for (std::string folder; std::getline(folders, folder, ':');)
        if (access((fs::path(folder) / "qemu-i386").c_str(), X_OK) == 0)
            return true;
    return false;
}

// The emulator reports a fault's place in its own way, and the launcher uses it only where the
// kernel runs no i386 programs; so the layer is started under it here.
class ChurningUnderTheEmulator : public testing::TestWithParam<const char*> {};

TEST_P(ChurningUnderTheEmulator, EachCallAnswersAndTheProgramGoesOn) {
    if (!HasEmulator())
        GTEST_SKIP() << "qemu-i386 is not installed";
    Sandbox sandbox;
    sandbox.environment["CHURNING"] = "1";
    sandbox.Install(TestModule("faults/CHURNING.EXE"));
    const std::string group = GetParam();
    const Outcome outcome =
        sandbox
            .StartCommand({"qemu-i386", Built("libexec/os2run-i386"), "0", "CHURNING.EXE",
                           group + " " + std::to_string(CallsUnderTheEmulator)})
            .Finish();
    EXPECT_EQ(outcome.out, group + ": as expected\n") << outcome.err;
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
}

INSTANTIATE_TEST_SUITE_P(Groups, ChurningUnderTheEmulator,
                         testing::Values("files", "memory", "queries", "names", "exchanges",
                                         "screen", "sixteen"));

} // namespace
