// What a terminal's bytes mean as OS/2 keys.
#include <gmock/gmock.h>

#include "os2/keyboard.h"
#include "platform/keyboard/keys.h"

namespace {

// Feeds raw terminal bytes to TakeKeys and checks the keys and mouse clicks that come out.
// TakeKeys removes what it has understood from the string and leaves an unfinished sequence there,
// so that a caller can append later bytes and call again. Its second argument tells that nothing
// more can come, which turns a lone escape byte into the Esc key. Clicks go to a list of their
// own, apart from the keys.
constexpr USHORT Shift = LEFTSHIFT, Control = CONTROL | LEFTCONTROL, Alt = ALT | LEFTALT;

Key Only(std::string bytes) {
    const std::vector<Key> keys = TakeKeys(bytes, true);
    EXPECT_EQ(keys.size(), 1u);
    EXPECT_EQ(bytes, "");
    // The empty Key keeps a wrong count from becoming a read outside the vector; the caller's
    // comparison then fails as well.
    return keys.empty() ? Key{} : keys[0];
}

TEST(Keys, EachKeyHasTheCharacterScanCodeAndShiftOfOs2) {
    // Terminals send modifiers as 1 plus 1 for Shift, 2 for Alt and 4 for Ctrl: "\x1b[1;2P" is
    // Shift+F1, "\x1b[15;5~" is Ctrl+F5. An escape byte before a letter means Alt and gives
    // character 0. Cursor keys have the character 0xE0, but 0 with Alt. Characters outside ASCII
    // arrive as UTF-8 and become one byte with scan code 0, as é becomes 0x82.
    const struct {
        const char* bytes;
        Key key;
    } cases[] = {
        {"a", {'a', 0x1E, 0, false}},
        {"E", {'E', 0x12, Shift, false}},
        {"h", {'h', 0x23, 0, false}},
        {"1", {'1', 0x02, 0, false}},
        {"0", {'0', 0x0B, 0, false}},
        {"!", {'!', 0x02, Shift, false}},
        {" ", {' ', 0x39, 0, false}},
        {"\r", {'\r', 0x1C, 0, false}},
        {"\n", {'\r', 0x1C, 0, false}},
        {"\x1b", {0x1B, 0x01, 0, false}},
        {"\x7f", {'\b', 0x0E, 0, false}},
        {"\t", {'\t', 0x0F, 0, false}},
        {"\x03", {0x03, 0x2E, Control, false}}, // Ctrl+C, when it is not a signal
        {"\x1bOP", {0, 0x3B, 0, false}},
        {"\x1bOS", {0, 0x3E, 0, false}},
        {"\x1b[15~", {0, 0x3F, 0, false}},
        {"\x1b[21~", {0, 0x44, 0, false}},
        {"\x1b[24~", {0, 0x86, 0, false}},
        {"\x1b[1;2P", {0, 0x54, Shift, false}},
        {"\x1b[15;5~", {0, 0x62, Control, false}},
        {"\x1b[A", {0xE0, 0x48, 0, true}},
        {"\x1bOB", {0xE0, 0x50, 0, true}},
        {"\x1b[C", {0xE0, 0x4D, 0, true}},
        {"\x1b[D", {0xE0, 0x4B, 0, true}},
        {"\x1b[1;5D", {0xE0, 0x73, Control, true}},
        {"\x1b[1;3A", {0, 0x98, Alt, true}},
        {"\x1b[H", {0xE0, 0x47, 0, true}},
        {"\x1b[4~", {0xE0, 0x4F, 0, true}},
        {"\x1b[5~", {0xE0, 0x49, 0, true}},
        {"\x1b[6~", {0xE0, 0x51, 0, true}},
        {"\x1b[2~", {0xE0, 0x52, 0, true}},
        {"\x1b[3~", {0xE0, 0x53, 0, true}},
        {"\x1bx", {0, 0x2D, Alt, false}},
        {"\xc3\xa9", {0x82, 0, 0, false}}, // é
        {"\xe2\x95\x94", {0xC9, 0, 0, false}},
    };
    for (const auto& [bytes, key] : cases) {
        const Key found = Only(bytes);
        EXPECT_EQ(found, key) << testing::PrintToString(std::string(bytes)) << ": "
                              << int(found.character) << " " << int(found.scan) << " "
                              << found.shift;
    }
}

TEST(Keys, AnIncompleteSequenceWaitsUnlessNothingMoreCanCome) {
    std::string bytes = "ab\x1b[1;";
    EXPECT_EQ(TakeKeys(bytes, false).size(), 2u);
    EXPECT_EQ(bytes, "\x1b[1;");
    // This completes "\x1b[1;5A", which is Ctrl+Up, and begins something new. The second escape
    // byte waits as long as more may follow and becomes Esc, scan code 0x01, in the call with
    // true.
    bytes += "5A\x1b";
    std::vector<Key> keys = TakeKeys(bytes, false);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].scan, 0x8D);
    EXPECT_EQ(bytes, "\x1b");
    keys = TakeKeys(bytes, true);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].scan, 0x01);

    // These are two of the three bytes of a UTF-8 character. They give no key yet, and both must
    // stay for the next call.
    bytes = "\xe2\x95";
    EXPECT_TRUE(TakeKeys(bytes, false).empty());
    EXPECT_EQ(bytes.size(), 2u);

    bytes = "\x1b[99~z"; // a key that OS/2 does not have is left out
    keys = TakeKeys(bytes, false);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].character, 'z');
}

TEST(Keys, MouseReportsAmongTheKeysBecomeClicks) {
    // In a mouse report the button, column and row follow "<", then M for a press or m for a
    // release. Columns and rows count from 1 there and from 0 in a Click: "0;7;3M" becomes
    // Click{0, true, 2, 6}. The reports with 64 and 32 are the wheel and motion.
    std::string bytes =
        "a\x1b[<0;7;3Mb\x1b[<2;1;1m\x1b[<64;5;5M\x1b[<32;5;5M\x1b[<1;80;25M\x1b[<0;7";
    std::vector<Click> clicks;
    const std::vector<Key> keys = TakeKeys(bytes, false, &clicks);
    ASSERT_EQ(keys.size(), 2u); // the wheel and motion are left out
    EXPECT_EQ(keys[1].character, 'b');
    EXPECT_THAT(clicks, testing::ElementsAre(Click{0, true, 2, 6}, Click{2, false, 0, 0},
                                             Click{1, true, 24, 79}));
    // A report that is cut off stays in the string like any other unfinished sequence and gives no
    // click.
    EXPECT_EQ(bytes, "\x1b[<0;7");
}

} // namespace
