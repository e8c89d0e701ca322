// The cells of a screen, what the video calls do to them, and how they reach a terminal.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "platform/screen/drawing.h"
#include "platform/screen/glyphs.h"
#include "platform/screen/teletype.h"

namespace {

// The grid points into the vector's memory. Moving a Screen keeps that memory, but a copy's grid
// would still show the first one's cells, and resizing the vector would leave the grid behind.
struct Screen {
    std::vector<Cell> cells;
    Grid grid;

    Screen(USHORT rows, USHORT columns) : cells(rows * columns, BlankCell) {
        grid = {cells.data(), rows, columns};
    }

    // The characters, a row to a line.
    std::string Text() const {
        std::string text;
        for (USHORT row = 0; row < grid.rows; ++row) {
            for (USHORT column = 0; column < grid.columns; ++column)
                text += char(grid.At(row, column).character);
            text += '\n';
        }
        return text;
    }
};

// Each cell gets its own letter, so a test can see where it went. With 5 rows of 4 the letters run
// from a to t.
Screen Lettered(USHORT rows, USHORT columns) {
    Screen screen(rows, columns);
    for (ULONG index = 0; index < screen.cells.size(); ++index)
        screen.cells[index].character = 'a' + index;
    return screen;
}

TEST(Cells, WritingWrapsAtTheRowsEndAndStopsAtTheScreens) {
    Screen screen(2, 4);
    WriteCharactersWithAttribute(screen.grid, 0, 2, "abcdefgh", 0x1E);
    // a and b fill the rest of row 0, c to f fill row 1, and g and h are dropped.
    EXPECT_EQ(screen.Text(), "  ab\ncdef\n");
    EXPECT_EQ(screen.grid.At(1, 3).attribute, 0x1E);
    EXPECT_EQ(screen.grid.At(0, 1), BlankCell);

    FillAttribute(screen.grid, 1, 2, 0x70, 100);
    WriteCharacters(screen.grid, 1, 3, "xyz");
    EXPECT_EQ(screen.Text(), "  ab\ncdex\n");
    // Writing characters alone keeps the attribute that the fill put there. The 100 cells of that
    // fill ended at the screen's last one.
    EXPECT_EQ(screen.grid.At(1, 3), (Cell{'x', 0x70}));
    // The count asked for is cut to what is left: one cell from the last place, none from a row
    // past the end.
    EXPECT_EQ(CellsBefore(screen.grid, 1, 3, 5), 1u);
    EXPECT_EQ(CellsBefore(screen.grid, 2, 0, 5), 0u);
}

TEST(Cells, ScrollingMovesTheAreaAndFillsWhatItLeaves) {
    const Cell fill{'.', 0x07};
    const struct {
        Direction direction;
        USHORT lines;
        const char* text;
    } cases[] = {
        {Direction::Up, 1, "abcd\nejkh\ninol\nm..p\nqrst\n"},
        {Direction::Down, 1, "abcd\ne..h\nifgl\nmjkp\nqrst\n"},
        {Direction::Left, 2, "abcd\ne..h\ni..l\nm..p\nqrst\n"},
        {Direction::Right, 1, "abcd\ne.fh\ni.jl\nm.np\nqrst\n"},
        {Direction::Up, 3, "abcd\ne..h\ni..l\nm..p\nqrst\n"}, // as many lines as the area has
        {Direction::Down, 0xFFFF, "abcd\ne..h\ni..l\nm..p\nqrst\n"},
    };
    for (const auto& [direction, lines, text] : cases) {
        Screen screen = Lettered(5, 4);
        // The area is rows 1 to 3 and columns 1 to 2, which hold fg, jk and no. Each case starts
        // from a fresh screen, and the letters around the area must stay.
        Scroll(screen.grid, {1, 1, 3, 2}, direction, lines, fill);
        EXPECT_EQ(screen.Text(), text) << int(direction) << " " << lines;
    }
}

TEST(Glyphs, CodePage437ShowsAsUtf8WithPicturesForControlCodes) {
    EXPECT_EQ(GlyphOf('A'), "A");
    EXPECT_EQ(GlyphOf(0xC9), "╔");
    EXPECT_EQ(GlyphOf(0xCD), "═");
    EXPECT_EQ(GlyphOf(0xB3), "│");
    EXPECT_EQ(GlyphOf(0xDB), "█");
    EXPECT_EQ(GlyphOf(0x01), "☺");
    EXPECT_EQ(GlyphOf(0x10), "►");
    EXPECT_EQ(GlyphOf(0x00), " ");
    EXPECT_EQ(GlyphOf(0x7F), "⌂");
    EXPECT_EQ(GlyphOf(0xFF), " ");
}

TEST(Drawing, OnlyWhatChangedIsSentAndTheCursorComesLast) {
    Screen screen(2, 4);
    Shown shown;
    const Cursor cursor{1, 0, true};
    const std::string first = DrawChanges(screen.grid, 2, 4, DefaultLook, cursor, shown);
    // An empty Shown sends all cells. The colours are sent once, as the second row has the same,
    // and the cursor's row 1, column 0 becomes 2;1, since the terminal counts from one.
    EXPECT_EQ(first, "\x1b[1;1H\x1b[0;37;40m    \x1b[2;1H    \x1b[0m\x1b[2;1H\x1b[?25h");

    EXPECT_EQ(DrawChanges(screen.grid, 2, 4, DefaultLook, cursor, shown), "");

    screen.grid.At(0, 1) = {0xC9, 0x1E}; // bright yellow on blue
    screen.grid.At(0, 2) = {'x', 0x1E};
    screen.grid.At(1, 3) = {'y', 0xCF}; // blinking bright white on red
    // Neighbours of one colour share a move and a colour sequence. In 0xCF the high bit gives the
    // blink (5), the next three red (41), and 15 bright white (97).
    EXPECT_EQ(DrawChanges(screen.grid, 2, 4, DefaultLook, {0, 0, false}, shown),
              "\x1b[1;2H\x1b[0;93;44m╔x\x1b[2;4H\x1b[0;97;41;5my\x1b[0m\x1b[?25l");
}

TEST(Drawing, LookAndTerminalSizeDecideTheColoursAndWhatIsDrawn) {
    Screen screen(3, 3);
    screen.grid.At(0, 0) = {'a', 0xC6}; // brown on red, blinking or bright
    Shown shown;
    Look look = DefaultLook;
    // The attribute's high bit now brightens the background, so 0xC6 gives 101 in place of 41 with
    // a blink.
    look.isBlinking = false;
    // The terminal has one row and one column, so one of the nine cells is drawn.
    const std::string bright = DrawChanges(screen.grid, 1, 1, look, {0, 0, false}, shown);
    EXPECT_EQ(bright, "\x1b[1;1H\x1b[0;33;101ma\x1b[0m\x1b[?25l");

    // A new palette redraws all, and a register's bits pick the nearest colour.
    look.palette[6] = 0x3F;
    const std::string white = DrawChanges(screen.grid, 1, 1, look, {0, 0, false}, shown);
    EXPECT_EQ(white, "\x1b[1;1H\x1b[0;97;101ma\x1b[0m\x1b[?25l");
    EXPECT_EQ(ColourOfRegister(0x14), 6);
    EXPECT_EQ(ColourOfRegister(0x07), 7);
    EXPECT_EQ(ColourOfRegister(0x24), 4); // between dark and bright red, nearer the dark
}

TEST(Teletype, ControlCharactersWrapAndScroll) {
    Screen screen(3, 4);
    Teletype tty;
    // On 4 columns the tab leaves row 0, d overwrites c, and the line feed keeps column 1 until
    // the backspace. Then xyz1 fills the last row, which scrolls before the 2 is written.
    EXPECT_EQ(WriteTeletype(screen.grid, tty, "ab\tc\rd\n\bxyz12\a"), 1u);
    EXPECT_EQ(screen.Text(), "d   \nxyz1\n2   \n"); // the tab wrapped, the 1 scrolled
    EXPECT_EQ(tty.row, 2);
    EXPECT_EQ(tty.column, 1);
    WriteTeletype(screen.grid, tty, "\r\nlast");
    EXPECT_EQ(screen.Text(), "2   \nlast\n    \n"); // the last column moves the cursor on at once
    EXPECT_EQ(tty.row, 2);
    EXPECT_EQ(tty.column, 0);
}

TEST(Teletype, AnsiSequencesMoveColourAndEraseEvenWhenSplit) {
    Screen screen(3, 6);
    Teletype tty;
    WriteTeletype(screen.grid, tty, "abcdef\x1b[2;3Hx\x1b[1;3");
    // The sequence cut after "1;3" goes on with "1;44m", so Teletype has to keep its state between
    // calls. The place saved after y is column 4, where w is written and then, one step left,
    // replaced by q.
    WriteTeletype(screen.grid, tty, "1;44my\x1b[s\x1b[1;1H\x1b[Kz\x1b[uw\x1b[0m\x1b[Dq");
    EXPECT_EQ(screen.Text(), "z     \n  xyq \n      \n");
    EXPECT_EQ(screen.grid.At(1, 3).attribute, 0x1C); // bright red on blue
    EXPECT_EQ(screen.grid.At(1, 4).attribute, 0x07);
    WriteTeletype(screen.grid, tty, "\x1b[2J\x1b[=7h\x1b[?25l!");
    // Erasing the screen also puts the cursor home, and the two mode sequences leave nothing on
    // the screen.
    EXPECT_EQ(screen.Text(), "!     \n      \n      \n");

    tty.isAnsi = false;
    WriteTeletype(screen.grid, tty, "\x1b[m");
    // With ANSI off the escape is a character like others and takes a cell of its own.
    EXPECT_EQ(screen.Text(), "!\x1b[m  \n      \n      \n");
}

} // namespace
