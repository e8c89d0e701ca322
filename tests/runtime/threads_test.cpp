// Records that threads write side by side reach the file whole, and in the order in which they
// began: one that had ended before another began comes before it.
#include <gmock/gmock.h>

#include <cstdlib>
#include <map>
#include <string_view>
#include <vector>

#include "tests/support/trace.h"

namespace {

const fs::path ThreadsProgram = TestModule("runtime/THREADS.EXE");
constexpr unsigned Threads = 8;
constexpr unsigned RecordsEach = 3000;
constexpr unsigned LongLines = 10000; // as programs/threads.cpp has it

unsigned HexAfter(std::string_view line, std::string_view prefix) {
    EXPECT_TRUE(line.starts_with(prefix)) << line;
    return unsigned(std::strtoul(std::string(line.substr(prefix.size())).c_str(), nullptr, 16));
}

// Goes through the records of THREADS.EXE in the order of the file, and fails the test at the first
// that is not whole, is out of its thread's order, or comes before one that ended before it began.
void CheckOrder(const std::string& records, bool hasLong) {
    std::vector<std::string_view> lines;
    for (size_t start = 0; start < records.size();) {
        const size_t end = records.find('\n', start);
        lines.push_back(std::string_view(records).substr(start, end - start));
        start = end + 1;
    }

    std::map<unsigned, unsigned> lastIndex; // by writer, the thread's number in the program
    std::map<unsigned, size_t> position;    // by name
    size_t count = 0;
    for (size_t line = 0; line < lines.size() && !testing::Test::HasFailure(); ++count) {
        ASSERT_LE(line + 5, lines.size());
        ASSERT_EQ(lines[line], "");
        const std::string_view entry = lines[line + 1];
        ASSERT_TRUE(entry.ends_with(" | Ordered Entry")) << entry;
        const unsigned thread =
            unsigned(std::strtoul(std::string(entry.substr(5, 4)).c_str(), nullptr, 16));
        const unsigned name = HexAfter(lines[line + 2], "          | Parameter 1: ULONG = 0x");
        const unsigned earlier = HexAfter(lines[line + 3], "          | Parameter 2: ULONG = 0x");
        const unsigned writerId = HexAfter(lines[line + 4], "          | Parameter 3: ULONG = 0x");
        line += 5;
        size_t returns = 0;
        for (; line < lines.size() && lines[line] == "     PASS | Return code: 0"; ++line)
            ++returns;

        const unsigned writer = name >> 16;
        const unsigned index = name & 0xFFFF;
        EXPECT_EQ(thread, writerId) << "record " << count;
        EXPECT_EQ(index, lastIndex[writer] + 1) << "record " << count;
        EXPECT_EQ(returns, hasLong && writer == 1 && index % 100 == 0 ? LongLines : 0)
            << "record " << count;
        if (earlier != 0) {
            EXPECT_TRUE(position.contains(earlier)) << std::hex << name << " after " << earlier;
        }
        lastIndex[writer] = index;
        position[name] = count;
    }
    EXPECT_EQ(count, Threads * RecordsEach);
}

} // namespace

TEST(RuntimeThreads, RecordsStayWholeAndInTheOrderInWhichTheyBegan) {
    for (const bool hasLong : {false, true}) {
        SCOPED_TRACE(hasLong ? "with long records" : "short records");
        Sandbox box;
        SetOptions(box, {{LevelOption, 2}});
        const fs::path program = box.Install(ThreadsProgram);
        Sandbox::Arguments arguments{std::to_string(Threads), std::to_string(RecordsEach)};
        if (hasLong)
            arguments.push_back("long");
        const Outcome outcome = box.Run(program, arguments);
        ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
        CheckOrder(Records(ReadTrace(box, program)), hasLong);
    }
}
