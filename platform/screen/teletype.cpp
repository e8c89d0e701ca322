/*
 * Plays a stream of text onto the cells as a terminal would, with control codes, line wrapping,
 * scrolling and, where enabled, ANSI escape sequences. Each character passes through a small state
 * machine that collects a sequence until its command letter arrives and then performs it. The
 * state lives in the Teletype, so a sequence may be split between two calls. Cursor and attribute
 * live there too and carry over from one text to the next.
 */
#include "platform/screen/teletype.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace {

constexpr char Bell = 0x07, Backspace = 0x08, Tab = 0x09, LineFeed = 0x0A, Return = 0x0D,
               Escape = 0x1B;
constexpr USHORT TabWidth = 8;

// A terminal's colours are numbered red first, a VGA's blue first; the swap is its own inverse.
constexpr BYTE SwapRedAndBlue[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// The column stays as it is, so a line feed alone does not return to the left edge. On the last
// row the content moves up instead, and the new row takes the current attribute.
void LineDown(const Grid& grid, Teletype& tty) {
    if (tty.row + 1 < grid.rows) {
        ++tty.row;
        return;
    }
    Scroll(grid, {0, 0, USHORT(grid.rows - 1), USHORT(grid.columns - 1)}, Direction::Up, 1,
           {' ', tty.attribute});
}

void Put(const Grid& grid, Teletype& tty, char character) {
    grid.At(tty.row, tty.column) = {BYTE(character), tty.attribute};
    // The wrap comes at once, not with the next character, so the column is always on the grid
    // afterwards. Filling the bottom right cell therefore scrolls the screen.
    if (++tty.column == grid.columns) {
        tty.column = 0;
        LineDown(grid, tty);
    }
}

// A number left out, or too large for an int, stays -1: "5;;7" gives 5, -1 and 7. Empty text still
// gives one entry, which is why Perform may read the first without a test.
std::vector<int> Numbers(std::string_view text) {
    std::vector<int> numbers;
    for (;;) {
        const size_t end = std::min(text.find(';'), text.size());
        int number = -1; // not given
        std::from_chars(text.data(), text.data() + end, number);
        numbers.push_back(number);
        if (end == text.size())
            return numbers;
        text.remove_prefix(end + 1);
    }
}

void SetRendition(Teletype& tty, int code) {
    BYTE& attribute = tty.attribute;
    if (code <= 0)
        attribute = 0x07;
    else if (code == 1)
        attribute |= 0x08;
    else if (code == 5)
        attribute |= 0x80;
    else if (code == 7)
        attribute = (attribute & 0x88) | (attribute & 0x07) << 4 | (attribute >> 4 & 0x07);
    else if (code == 8)
        attribute = (attribute & 0xF0) | (attribute >> 4 & 0x07);
    else if (code >= 30 && code <= 37)
        attribute = (attribute & 0xF8) | SwapRedAndBlue[code - 30];
    else if (code >= 40 && code <= 47)
        attribute = (attribute & 0x8F) | SwapRedAndBlue[code - 40] << 4;
}

void Perform(const Grid& grid, Teletype& tty, char command, std::string_view parameters) {
    const std::vector<int> numbers = Numbers(parameters);
    // A count that is missing or 0 moves by one.
    const int count = std::max(numbers[0], 1);
    const auto clampRow = [&](int row) { return USHORT(std::clamp(row, 0, grid.rows - 1)); };
    const auto clampColumn = [&](int column) {
        return USHORT(std::clamp(column, 0, grid.columns - 1));
    };
    switch (command) {
    case 'H':
    case 'f':
        // Places count from 1 in the sequence and from 0 here: "12;40" goes to row 11, column 39.
        // A missing number ends up at 0 through the clamp.
        tty.row = clampRow(numbers[0] - 1);
        tty.column = clampColumn((numbers.size() > 1 ? numbers[1] : 1) - 1);
        break;
    case 'A':
        tty.row = clampRow(tty.row - count);
        break;
    case 'B':
        tty.row = clampRow(tty.row + count);
        break;
    case 'C':
        tty.column = clampColumn(tty.column + count);
        break;
    case 'D':
        tty.column = clampColumn(tty.column - count);
        break;
    case 's':
        tty.savedRow = tty.row;
        tty.savedColumn = tty.column;
        break;
    case 'u':
        // Clamped because the screen may have become smaller since the place was saved.
        tty.row = clampRow(tty.savedRow);
        tty.column = clampColumn(tty.savedColumn);
        break;
    case 'J':
        // Clears everything whatever the parameter is, and sends the cursor home.
        FillCell(grid, 0, 0, {' ', tty.attribute}, grid.Size());
        tty.row = tty.column = 0;
        break;
    case 'K':
        FillCell(grid, tty.row, tty.column, {' ', tty.attribute}, grid.columns - tty.column);
        break;
    case 'm':
        for (const int code : numbers)
            SetRendition(tty, code);
        break;
    default: // modes, which a terminal window has no use for
        break;
    }
}

} // namespace

ULONG WriteTeletype(const Grid& grid, Teletype& tty, std::string_view text) {
    ULONG bells = 0;
    // The cursor may have been left outside this grid, and Put writes at it without a test. The
    // grid must have at least one row and one column.
    tty.row = std::min<USHORT>(tty.row, grid.rows - 1);
    tty.column = std::min<USHORT>(tty.column, grid.columns - 1);
    for (const char character : text) {
        switch (tty.state) {
        case Teletype::State::Escape:
            tty.state = character == '[' ? Teletype::State::Sequence : Teletype::State::Plain;
            tty.sequence.clear();
            // The escape is dropped, but the character after it is drawn as it stands, even a
            // control code.
            if (character != '[')
                Put(grid, tty, character);
            continue;
        case Teletype::State::Sequence:
            if ((character >= '0' && character <= '9') || character == ';' || character == '=' ||
                character == '?') {
                if (tty.sequence.size() < 64) // a runaway is cut, not stored
                    tty.sequence += character;
                continue;
            }
            // Any other character ends the sequence and is taken as its command.
            tty.state = Teletype::State::Plain;
            // Private sequences such as ESC[?25h are swallowed whole, so that nothing of them is
            // drawn.
            if (tty.sequence.starts_with('=') || tty.sequence.starts_with('?'))
                continue;
            Perform(grid, tty, character, tty.sequence);
            continue;
        case Teletype::State::Plain:
            break;
        }
        switch (character) {
        case Escape:
            if (tty.isAnsi) {
                tty.state = Teletype::State::Escape;
                break;
            }
            Put(grid, tty, character);
            break;
        case Return:
            tty.column = 0;
            break;
        case LineFeed:
            LineDown(grid, tty);
            break;
        case Backspace:
            // Moves without erasing, and stops at the left edge instead of going up a row.
            if (tty.column > 0)
                --tty.column;
            break;
        case Tab:
            // Draws at least one blank, so a tab at column 8 goes on to 16. A wrap to column 0
            // ends the loop too, whatever the width of the screen.
            do
                Put(grid, tty, ' ');
            while (tty.column % TabWidth != 0);
            break;
        case Bell:
            ++bells;
            break;
        default:
            Put(grid, tty, character);
        }
    }
    return bells;
}
