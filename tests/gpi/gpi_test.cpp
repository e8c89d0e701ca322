// Drawing with the graphics calls on memory bitmaps: the pels that each primitive sets, with the
// origin at the bottom left, and the errors of wrong calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "tests/support/screen.h"
#include "tests/support/trace.h"

namespace {

// googletest builds a fresh fixture for each test, so each test has its own sandbox and runs the
// drawing program from the start. The tests don't draw themselves: they run the program once, then
// compare named sections of what it printed.
class Graphics : public testing::Test {
protected:
    // A nonzero exit code is recorded with EXPECT, not ASSERT, so the text printed up to then is
    // still returned and the comparisons show how far the program came.
    std::string Output() {
        const Outcome outcome = sandbox.Run(TestModule("gpi/PELS.EXE"));
        EXPECT_EQ(outcome.exitCode, 0);
        return outcome.out;
    }

    // The part of the output from the line `first` up to the next blank-free name line.
    static std::string Part(const std::string& all, const std::string& first,
                            const std::string& next) {
        // This finds the first occurrence anywhere in the output, not just at a line start, so the
        // word that opens a section must not occur earlier. "red" works for the colors although
        // "restored" contains it, because that line is printed later.
        const size_t start = all.find(first);
        // If `next` is missing, the end is npos and substr gives the rest of the output, so the
        // comparison fails with the whole tail shown. If `first` is missing, the check below
        // returns an empty string, because substr would throw for a start of npos.
        const size_t end = next.empty() ? std::string::npos : all.find(next, start);
        return start == std::string::npos ? "" : all.substr(start, end - start);
    }

    // The screen is built from the sandbox, so the sandbox is declared first. Members are
    // destroyed in reverse order, which keeps the sandbox alive until the screen is gone.
    Sandbox sandbox;
    Screen screen{sandbox};
};

// Each part ends where the next one starts, so the parts follow the order of the scenes in the
// program. A dot is a white pel, # is color 0, r and b are red and blue, and the last row of a
// picture is y = 0.
TEST_F(Graphics, LinesBoxesPathsAndClippingSetTheRightPels) {
    const std::string all = Output();
    // Both corners of a box belong to it: from 1,1 to 6,4 it is 6 pels wide and 4 tall. The line
    // from 0,7 ends at 3,4 on the box's upper edge, so its last pel can't be told apart there; the
    // printed position confirms the end.
    EXPECT_EQ(Part(all, "position", "far"), "position 3,4\n"
                                            "boxes\n"
                                            "#...........\n"
                                            ".#..........\n"
                                            "..#.........\n"
                                            ".######.....\n"
                                            ".#....#.rrr.\n"
                                            ".#....#.rrr.\n"
                                            ".######.rrr.\n"
                                            "............\n");
    // A box's far side and a line's ends lie some 2,000,000,000 pels away, and one line passes
    // by outside; drawn pel by pel, they would hold up the program for minutes.
    EXPECT_EQ(Part(all, "far", "widths"), "far 1 1 1\n"
                                          "corners\n"
                                          "...#....\n"
                                          ".#######\n"
                                          ".#.#....\n"
                                          ".#######\n"
                                          "...#....\n");
    // The dotted line at y = 4 sets x = 0, 2, 4 and 6. The line of width 2 drawn at y = 1 covers
    // rows 1 and 2, so the extra row lies above the given one.
    EXPECT_EQ(Part(all, "widths", "inverted"), "widths\n"
                                               "#.#.#.#.\n"
                                               "........\n"
                                               "########\n"
                                               "########\n"
                                               "........\n");
    // The corner at 5,0 belongs to both lines. Inverted twice it would be white again, and the
    // bottom row would show five # instead of six.
    EXPECT_EQ(Part(all, "inverted", "converted"), "inverted\n"
                                                  ".....#.\n"
                                                  ".....#.\n"
                                                  ".....#.\n"
                                                  "######.\n");
    EXPECT_EQ(Part(all, "converted", "filled"), "converted 4,3 8,5\n"
                                                "transformed\n"
                                                "........\n"
                                                "..#####.\n"
                                                "..#####.\n"
                                                "..#####.\n"
                                                "........\n");
    // The triangle has its corners at 0,0, 8,0 and 4,4, and its edges count as filled. Row y
    // therefore has 9 - 2y pels: 9, 7, 5, 3 and 1 from the bottom up.
    EXPECT_EQ(Part(all, "filled", "clip"), "filled 1\n"
                                           "path\n"
                                           "....#....\n"
                                           "...###...\n"
                                           "..#####..\n"
                                           ".#######.\n"
                                           "#########\n");
    // The region from 2,1 to 5,3 leaves out its right and top edges, so 3 by 2 pels remain of a
    // box that covers nearly the whole bitmap. The inner point answers 2 and the outer one 1; the
    // rectangle that is partly inside answers 2 and the one wholly inside 3.
    EXPECT_EQ(Part(all, "clip", "blit"), "clip 2, old 0\n"
                                         "visible 2 1, 2 3\n"
                                         "back 1\n"
                                         "clipped\n"
                                         "........\n"
                                         "........\n"
                                         "..###...\n"
                                         "..###...\n"
                                         "........\n");
}

TEST_F(Graphics, BitmapsAndColorTablesKeepTheirColors) {
    const std::string all = Output();
    EXPECT_EQ(Part(all, "blit", "image"), "blit 1\n"
                                          "bitmap 4x2 of 1 bits\n"
                                          "monochrome\n"
                                          "......\n"
                                          ".brrb.\n"
                                          ".rbrb.\n"
                                          "......\n");
    EXPECT_EQ(Part(all, "image", "loaded"), "image 1\n"
                                            "default colors\n"
                                            "####....\n"
                                            "....####\n");
    // The bytes of the read row are printed in memory order, blue first, so 0000FF is a red pel
    // and FF0000 a blue one. They are pels 1 and 3 of the row at y = 2, which the picture shows as
    // ".rrb.".
    EXPECT_EQ(Part(all, "loaded", "red"), "loaded 3x2 of 4 bits, stretched 6x4\n"
                                          "missing 0 200A\n"
                                          "read 1 of 5x4: 0000FF FF0000\n"
                                          "written 1\n"
                                          "loaded\n"
                                          ".....\n"
                                          ".rrb.\n"
                                          ".r#b.\n"
                                          "rbrbr\n");
    // The table is read from index 19 as pairs of index and color, so its four numbers are two
    // entries. Once the space is back in RGB mode, a color is its own index, and asking for the
    // table answers -2.
    EXPECT_EQ(Part(all, "red", "mode"), "red C62828 is 2\n"
                                        "window FFFFFF, its text 000000\n"
                                        "20 is 123456\n"
                                        "table 4: 19 000000 20 123456\n"
                                        "rgb 123456, table -2\n"
                                        "colors\n"
                                        ".\n");
}

// The default font keeps its size until character mode 3, where the char box and the doubling
// model transform make it as tall as the box says, in world coordinates, and twice that drawn.
TEST_F(Graphics, InCharacterModeThreeTheDefaultFontFollowsTheTransforms) {
    EXPECT_EQ(Part(Output(), "mode", "opaque"), "mode 1: box top 14, drawn taller 0, moved on 1\n"
                                                "mode 3: box top 21, drawn taller 1, moved on 1\n"
                                                "direction 3: left, 0\n"
                                                "direction 2: same, -35\n"
                                                "direction 4: same, 35\n"
                                                "back mix 2: below 1, above 1, past 0\n"
                                                "back mix 5: below 0, above 0, past 0\n");
}

TEST_F(Graphics, PatternsBundlesAndOpaqueTextSetTheirOwnPels) {
    const std::string all = Output();
    EXPECT_EQ(Part(all, "opaque", "area"), "opaque 1\n"
                                           "patterns\n"
                                           "#.#.....\n"
                                           ".#.#.bbb\n"
                                           "#.#..bbb\n"
                                           ".#.#....\n");
    // The box from 0,0 to 4,3 has its border in the line color and its inside, 3 by 2 pels, in the
    // color of the area bundle.
    EXPECT_EQ(Part(all, "area", "caps"), "area FF0000, lines 000000\n"
                                         "bundles\n"
                                         "......\n"
                                         "#####.\n"
                                         "#rrr#.\n"
                                         "#rrr#.\n"
                                         "#####.\n");
}

TEST_F(Graphics, TheStateOfASpaceIsKeptAndReset) {
    // The view moves the triangle by 3,2, so its lowest row starts at x = 3 on y = 2 and is 5 pels
    // long. Its tip would be at y = 6, above the bitmap of 6 rows, so the top row shows two pels
    // instead of one.
    EXPECT_EQ(Part(Output(), "caps", "end path"), "caps 3780 1 24\n"
                                                  "device 0, associated 1, now 1\n"
                                                  "view 3,2\n"
                                                  "restored 1, color 000000\n"
                                                  "state\n"
                                                  "...rr...\n"
                                                  "...rrr..\n"
                                                  "...rrrr.\n"
                                                  "...rrrrr\n"
                                                  "........\n"
                                                  "........\n"
                                                  "erased 1\n"
                                                  "erased\n"
                                                  "...\n"
                                                  "...\n");
}

TEST_F(Graphics, WrongCallsAnswerTheirErrors) {
    // Each line holds the call, its answer and the error number in hex. The pictures's two white
    // rows are part of the check: the bitmap must still be there after the refused delete. An
    // empty `next` takes the output to its end.
    EXPECT_EQ(Part(Output(), "end path", ""), "end path 0 20E1\n"
                                              "mix 0 20A3\n"
                                              "pel -255 20EF\n"
                                              "delete 0 2009\n"
                                              "fill 0 20EE\n"
                                              "space 0 207F\n"
                                              "errors\n"
                                              "..\n"
                                              "..\n");
}

// Traced, the program draws the same, and its trace holds the calls with what they handed back.
TEST_F(Graphics, TracedTheSceneIsTheSameAndTheCallsAreInTheTrace) {
    // The plain run comes first and gives the text to compare with, so this test holds no second
    // copy of the expected pictures.
    const std::string untraced = Output();
    const fs::path copy = sandbox.Install(TestModule("gpi/PELS.EXE"));
    ASSERT_EQ(sandbox.RunTool("varnok", {"-ON", "-ALL", copy.filename()}).exitCode, 0);
    // The trace level is set before the run, since the checks below look for the contents of
    // structures as well as for the names of calls.
    SetOptions(sandbox, {{LevelOption, ContentsLevel}});
    const Outcome traced = sandbox.Run(copy);
    EXPECT_EQ(traced.out, untraced);
    const std::string trace = ReadTrace(sandbox, copy);
    // The point 8,5 is, for one, the far corner that Open passes to its blit for a scene of 8 by 5
    // pels, and a bit count of 1 fits the header of the monochrome bitmap. Streaming `part` names
    // the text that was not found.
    for (const char* part :
         {"Gpi32Box Entry", "Gpi32FillPath Exit", "Gpi32QueryPel Exit",
          "  POINTL[ 1 ]: x = 0x00000008, y = 0x00000005\n", "  cBitCount = 0x0001\n"})
        EXPECT_NE(trace.find(part), std::string::npos) << part;
}

// On a window the origin is the bottom left corner of the client: the red box sits on the
// client's bottom edge, and the blue line runs along its top row.
TEST(Window, AClientsOriginIsItsBottomLeftCorner) {
    // The painter sets no color table of its own, so CLR_RED and CLR_BLUE appear in their default
    // colors, not as the pure FF0000 and 0000FF of the bitmap scenes.
    constexpr uint32_t Red = 0xC62828;
    constexpr uint32_t Blue = 0x1747B8;
    Sandbox sandbox;
    Screen screen(sandbox);
    Process program = sandbox.Start(TestModule("gpi/PAINTER.EXE"));
    screen.Await("Painter");
    ASSERT_TRUE(WaitUntil([&] { return program.Output().find("painted") != std::string::npos; }));
    int width = 0, height = 0;
    // sscanf matches from the start of the output, so "painted" must be the first thing the
    // program prints. The check is an ASSERT because the search below can't work without the
    // client's size.
    ASSERT_EQ(std::sscanf(program.Output().c_str(), "painted %dx%d", &width, &height), 2);
    // Screen rows count from the top, so the box's lowest row is the largest y. The client's top
    // row is then bottom - height + 1: with a height of 100 and a bottom of 299 it is row 200,
    // where both ends of the blue line must be.
    const auto isBox = [&](const std::vector<uint32_t>& pels) {
        size_t count = 0;
        // The limits start inverted, so the first red pel sets them all. With no red pel the count
        // stays 0, and the && below stops before an index is made from the bottom of -1.
        int left = Screen::Width, top = Screen::Height, right = -1, bottom = -1;
        for (int y = 0; y < Screen::Height; ++y)
            for (int x = 0; x < Screen::Width; ++x)
                if (pels[size_t(y) * Screen::Width + x] == Red) {
                    ++count;
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
        // A box of 10 by 5 pels, with the blue line the height of the client above its bottom.
        return count == 50 && right - left == 9 && bottom - top == 4 &&
               pels[size_t(bottom - height + 1) * Screen::Width + left] == Blue &&
               pels[size_t(bottom - height + 1) * Screen::Width + left + width - 1] == Blue;
    };
    // The program's message can arrive before the picture does, so fresh pels are fetched until
    // they match. A count of 50 within 10 by 5 pels means a full box and no other red on the
    // screen.
    EXPECT_TRUE(WaitUntil([&] { return isBox(screen.Pels()); }));
    screen.Press("alt+F4");
    EXPECT_EQ(program.Finish().exitCode, 0);
}

// A structured field: its length, its identifier, no flags and a sequence number of 0.
std::string Field(const std::string& id, const std::string& data) {
    // The length counts itself: 2 bytes of length, 3 of identifier, 1 of flags and 2 of sequence
    // number make 8. It is written high byte first, so 16 bytes of data give 00 18.
    const size_t length = 8 + data.size();
    return std::string{char(length >> 8), char(length)} + id + std::string(3, '\0') + data;
}

std::string Point(LONG x, LONG y) {
    std::string bytes;
    // Coordinates are written low byte first, unlike the length of a field: 11 becomes 0B 00 00
    // 00, and a point takes 8 bytes.
    for (const LONG value : {x, y})
        for (int shift = 0; shift < 32; shift += 8)
            bytes += char(value >> shift);
    return bytes;
}

// A document whose graphics data holds the orders, cut in two fields at `cut`.
std::string Metafile(const std::string& orders, size_t cut) {
    // The two data fields only make sense joined, as `cut` may fall inside an order. It must not
    // be larger than the size of the orders, or substr throws.
    return Field("\xD3\xA8\xA8", "") + Field("\xD3\xEE\xBB", orders.substr(0, cut)) +
           Field("\xD3\xEE\xBB", orders.substr(cut)) + Field("\xD3\xA9\xA8", "");
}

// The metafiles that the program plays: a picture and wrong ones, written order by order.
void WriteMetafiles(Sandbox& sandbox) {
    using namespace std::string_literals;
    WriteFile(sandbox.Folder() / "plain.txt", "no metafile");
    // The s suffix keeps the zero bytes; as a plain C string the text would end before its first
    // byte.
    WriteFile(sandbox.Folder() / "bytes.met", "\x00\x08\xD3\xA8\xA8\x00\x00\x01"s);
    // The second byte of the box order is the number of bytes after it: 0x12 is 18, for 20 00 and
    // two points of 8 bytes. The suffix applies to both joined literals and keeps the zero at
    // their end.
    const std::string box = "\x0A\x02" // red
                            "\xC0\x12\x20\x00"s +
                            Point(1, 1) + Point(6, 4); // outlined box
    // These literals contain no zero byte and need no suffix. Their lengths must change with their
    // data: 0x10 covers two points, and 0x0A one point and the two letters.
    const std::string orders = box +
                               "\x0A\x01" // blue
                               "\xC1\x10" +
                               Point(0, 7) + Point(11, 7) + // line
                               "\x26\x02\xFF\xFF"           // black
                               "\xC3\x0A" +
                               Point(1, 10) + "Hi"; // string
    // The cut after 9 bytes falls inside the first point of the box: the color order takes 2 bytes
    // and the start of the box order 4, so one byte of x is left for the second field.
    WriteFile(sandbox.Folder() / "picture.met", Metafile(orders, 9));
    // The field claims 0x20, or 32, bytes, but the file ends after 8.
    WriteFile(sandbox.Folder() / "cut.met", "\x00\x20\xD3\xA8\xA8\x00\x00\x00"s);
    // Here the cut falls between two orders. The box before the unknown order sets 6 + 6 + 2 + 2 =
    // 16 pels, the count that the expected text gives for this case.
    WriteFile(sandbox.Folder() / "unknown.met", Metafile(box + "\xE1\x02\x01\x01", 2));
}

// Both metafile tests compare the whole output with this one text, so tracing may not change a
// single character of it.
const std::string MetafilesOutput =
    "plain 0 209D\n"
    "length 8\n"
    "set 1, got 1: 00 00 AB CD, length 9\n"
    "past 0 209E\n"
    "played 0 207F\n"
    "deleted 1, again 0 207E\n"
    "played 1\n"
    "................\n"
    "bbbbbbbbbbbb....\n"
    "................\n"
    "................\n"
    ".rrrrrr.........\n"
    ".r....r.........\n"
    ".r....r.........\n"
    ".rrrrrr.........\n"
    "................\n"
    "text pels some, pels unlike those drawn 0\n"
    "recorded some, saved 1, played 1: many pels set, 0 unlike those drawn\n"
    "suppressed: 1 0, 0 pels set\n"
    "reset: 1 0, 28 pels set\n"
    "bad reset: 0 20C2, 0 pels set\n"
    "bad load type: 0 20B8, 0 pels set\n"
    "bad count: 0 2092, 0 pels set\n"
    "cut short: 0 209D, 0 pels set\n"
    "unknown order: 0 20A2, 16 pels set\n";

// A metafile is the file's bytes, which the program can read and change; played, its orders draw
// what the same calls draw, whether it was made by hand or recorded from them, and a wrong option
// or order is an error.
TEST(Metafiles, AMetafileIsBytesThatDrawWhatItsOrdersSay) {
    Sandbox sandbox;
    Screen screen{sandbox};
    // The files are written before the program starts, because it opens them by their bare names.
    WriteMetafiles(sandbox);
    EXPECT_EQ(sandbox.Run(TestModule("gpi/METAFILES.EXE")).out, MetafilesOutput);
}

TEST(Metafiles, TracedTheyDrawTheSameAndTheCallsAreInTheTrace) {
    Sandbox sandbox;
    Screen screen{sandbox};
    WriteMetafiles(sandbox);
    const fs::path copy = sandbox.Install(TestModule("gpi/METAFILES.EXE"));
    ASSERT_EQ(sandbox.RunTool("varnok", {"-ON", "-ALL", copy.filename()}).exitCode, 0);
    SetOptions(sandbox, {{LevelOption, ContentsLevel}});
    EXPECT_EQ(sandbox.Run(copy).out, MetafilesOutput);
    const std::string trace = ReadTrace(sandbox, copy);
    for (const char* part : {"Gpi32LoadMetaFile Entry", "Gpi32PlayMetaFile Exit",
                             "Gpi32SaveMetaFile Entry", "Gpi32DeleteMetaFile Exit", "recorded.met"})
        EXPECT_NE(trace.find(part), std::string::npos) << part;
}

} // namespace
