// The pieces of a C library that modules carry.
#include <gtest/gtest.h>

#include <cstring>

#include "os2/errors.h"
#include "os2/lib/format.h"
#include "tests/support/sandbox.h"

namespace {

template <class... Values>
void ExpectAsTheHostPrints(const std::string& format, Values... values) {
    for (const size_t size : {1, 4, 64}) {
        char ours[64];
        char theirs[64];
        const size_t length = Format(ours, size, format.c_str(), values...);
        std::snprintf(theirs, size, format.c_str(), values...);
        EXPECT_STREQ(ours, theirs) << format;
        EXPECT_EQ(length, std::strlen(theirs));
    }
}

} // namespace

TEST(Library, FormatsAsTheHostDoes) {
    for (const std::string field : {"", "1", "9", "-9", "04", "-04", ".0", "8.3", "08.3"}) {
        for (const char* conversion : {"d", "u", "x", "X", "hd", "hX", "lX"}) {
            for (const unsigned long value : {0u, 42u, 0x18000u, 0x80000000u, -1u})
                ExpectAsTheHostPrints("<%" + field + conversion + ">", value);
        }
        ExpectAsTheHostPrints("%" + field + "s|\t\n\363%%", "te\nxt");
    }
    const char unterminated[] = {'a', 'b'};
    ExpectAsTheHostPrints("%*s|%*d|%.*s|%3c", 4, "", -4, 7, 2, unterminated, 'c');
}

TEST(Library, ArgumentsArriveAsGivenAndTextFilesEndLinesInCrLf) {
    Sandbox sandbox;
    const fs::path echo = TestModule("library/ECHO.EXE");
    const Outcome outcome =
        sandbox.Run(echo, {"out", "two words", "", "C:\\a b\\", "\\\\host\\x", "say \\\"hi\""});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_EQ(ReadFile(sandbox.Folder() / "out"),
              "made before main, and too long to lie within the string\r\n"
              "[two words]\r\n[]\r\n[C:\\a b\\]\r\n[\\\\host\\x]\r\n[say \\\"hi\"]\r\n");
    EXPECT_EQ(sandbox.Run(echo, {"/dev/full"}).exitCode, ERROR_DISK_FULL);
}

TEST(Library, ThreadsShareTheHeap) {
    const Outcome outcome = Sandbox().Run(TestModule("library/CHURN.EXE"));
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
}
