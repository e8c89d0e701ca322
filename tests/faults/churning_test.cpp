// Another thread takes the memory of a call's buffers away and gives it back while the call runs:
// the call fails or succeeds, and os2run goes on, untraced as traced.
#include "tests/console/console.h"

namespace {

constexpr int Calls = 6000;

struct Churning : Console, testing::WithParamInterface<std::tuple<const char*, bool>> {};

TEST_P(Churning, EachCallAnswersAndTheProgramGoesOn) {
    const auto [group, isTraced] = GetParam();
    environment["CHURNING"] = "1";
    Install(TestModule("faults/CHURNING.EXE"));
    if (isTraced) {
        Varnok("-ON -ALL CHURNING.EXE");
        Varnok("-L 3");
    }
    const Outcome outcome = Sandbox::Run(Folder() / "CHURNING.EXE", {group, std::to_string(Calls)});
    EXPECT_EQ(outcome.out, std::string(group) + ": as expected\n") << outcome.err;
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    if (isTraced) {
        EXPECT_GT(ReadFile(Folder() / "CHURNING.TRC").size(), size_t(Calls) * 100);
    }
}

INSTANTIATE_TEST_SUITE_P(Groups, Churning,
                         testing::Combine(testing::Values("files", "memory", "queries", "names",
                                                          "exchanges", "screen", "sixteen"),
                                          testing::Bool()),
                         [](const auto& test) {
                             return std::string(std::get<0>(test.param)) +
                                    (std::get<1>(test.param) ? "Traced" : "Untraced");
                         });

} // namespace
