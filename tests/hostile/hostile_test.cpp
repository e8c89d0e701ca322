// No argument makes a formatter or a wrapper fault, hang, overrun a 16-bit stack or spoil a line.
// For other arguments: hostile_tests --gtest_shuffle --gtest_repeat=100
#include <gmock/gmock.h>
#include <sys/resource.h>

#include "formatter_list.h"
#include "tests/hostile/trace_grammar.h"
#include "tests/tracelibs/libraries.h"
#include "tests/tracelibs/stand_in.h"

namespace {

// A walk that never ends must not fill the disk while the test waits for it.
void LimitFileSizes() {
    constexpr rlimit limit{1 << 30, 1 << 30};
    setrlimit(RLIMIT_FSIZE, &limit);
}

void Attack(const std::string& library, int expectedCount, int rounds) {
    const Settings variants[] = {
        {{BufferLengthOption, 256}, {TraceFlagsOption, DumpStack | EbcdicTranslation}},
        {{BufferLengthOption, 0}},
    };
    LimitFileSizes();
    int seed = GTEST_FLAG_GET(shuffle) ? 2 * testing::UnitTest::GetInstance()->random_seed() : 0;
    for (const Settings& settings : variants) {
        SCOPED_TRACE("seed " + std::to_string(++seed));
        Sandbox box;
        UseStandIns(box, ContentsLevel, {library}, settings);
        const Outcome outcome = box.Run(box.Install(TestModule("HOSTILE.EXE")),
                                        {library, std::to_string(seed), std::to_string(rounds)});
        const std::string trace = ReadFile(box.Folder() / "HOSTILE.TRC");
        ASSERT_EQ(outcome.out + outcome.err, std::to_string(expectedCount) + " called\n")
            << "the last record: "
            << trace.substr(trace.rfind("\r\n\r\n", trace.size() - 200), 500);
        EXPECT_THAT(MalformedLines(Records(trace) + "\n"), testing::IsEmpty());
    }
}

TEST(Hostile, Formatters) {
    // HOSTILE.EXE leaves FormatLabel alone: it takes the tracer's own text.
#define COUNT(formatter) +(std::string_view(#formatter) != "FormatLabel")
    constexpr int attacked = 0 ALL_FORMATTERS(COUNT);
#undef COUNT
    Attack("VARNOKRT", attacked, 40);
}

using HostileWrappers = testing::TestWithParam<Library>;

TEST_P(HostileWrappers, Survive) {
    Attack(GetParam().system, GetParam().wrappers, 20);
}

INSTANTIATE_TEST_SUITE_P(Libraries, HostileWrappers, testing::ValuesIn(Libraries));

} // namespace
