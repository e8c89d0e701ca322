/*
 * Changes runs and rectangles of cells in a grid that belongs to the caller. The write and fill
 * functions hand a small change to one shared loop, which treats the grid as a single run of cells
 * and cuts it at the last one, so their callers need not check the length. Scrolling instead takes
 * its area as given, so the area must lie on the grid.
 */
#include "platform/screen/cells.h"

#include <algorithm>

// In a grid of 25 rows by 80, row 24 and column 75 start at cell 1995 of 2000, so a count of 10
// becomes 5. The test for a start beyond the end must come first, as the unsigned subtraction
// would wrap round.
ULONG CellsBefore(const Grid& grid, USHORT row, USHORT column, ULONG count) {
    const ULONG start = ULONG(row) * grid.columns + column;
    return start >= grid.Size() ? 0 : std::min(count, grid.Size() - start);
}

namespace {

template <class Change>
void ForEachCell(const Grid& grid, USHORT row, USHORT column, ULONG count, Change change) {
    Cell* const first = &grid.At(row, column);
    const ULONG fitting = CellsBefore(grid, row, column, count);
    for (ULONG index = 0; index < fitting; ++index)
        change(first[index], index);
}

} // namespace

void WriteCharacters(const Grid& grid, USHORT row, USHORT column, std::string_view text) {
    ForEachCell(grid, row, column, text.size(),
                [&](Cell& cell, ULONG index) { cell.character = text[index]; });
}

void WriteCharactersWithAttribute(const Grid& grid, USHORT row, USHORT column,
                                  std::string_view text, BYTE attribute) {
    ForEachCell(grid, row, column, text.size(), [&](Cell& cell, ULONG index) {
        cell = {BYTE(text[index]), attribute};
    });
}

void WriteCells(const Grid& grid, USHORT row, USHORT column, const Cell* cells, ULONG count) {
    ForEachCell(grid, row, column, count, [&](Cell& cell, ULONG index) { cell = cells[index]; });
}

void FillCharacter(const Grid& grid, USHORT row, USHORT column, BYTE character, ULONG times) {
    ForEachCell(grid, row, column, times, [&](Cell& cell, ULONG) { cell.character = character; });
}

void FillAttribute(const Grid& grid, USHORT row, USHORT column, BYTE attribute, ULONG times) {
    ForEachCell(grid, row, column, times, [&](Cell& cell, ULONG) { cell.attribute = attribute; });
}

void FillCell(const Grid& grid, USHORT row, USHORT column, Cell fill, ULONG times) {
    ForEachCell(grid, row, column, times, [&](Cell& cell, ULONG) { cell = fill; });
}

void Scroll(const Grid& grid, Area area, Direction direction, USHORT lines, Cell fill) {
    const bool isVertical = direction == Direction::Up || direction == Direction::Down;
    const int extent = isVertical ? area.bottom - area.top + 1 : area.right - area.left + 1;
    // Capping the shift at the extent puts each source outside the area when everything is to go:
    // 25 rows moved up by 65535 shift by 25, so even the top row is filled.
    const int shift = std::min<int>(lines, extent);
    // Walking away from where the content goes never reads a cell that was already written.
    const bool isForward = direction == Direction::Up || direction == Direction::Left;
    const int rowStep = direction == Direction::Up ? 1 : direction == Direction::Down ? -1 : 0;
    const int columnStep = direction == Direction::Left    ? 1
                           : direction == Direction::Right ? -1
                                                           : 0;

    for (int i = 0; i <= area.bottom - area.top; ++i) {
        const int row = isForward || !isVertical ? area.top + i : area.bottom - i;
        for (int j = 0; j <= area.right - area.left; ++j) {
            const int column = isForward || isVertical ? area.left + j : area.right - j;
            // These are signed, since a source above row 0 or left of column 0 must come out
            // negative and fail the test below.
            const int sourceRow = row + rowStep * shift;
            const int sourceColumn = column + columnStep * shift;
            const bool isInside = sourceRow >= area.top && sourceRow <= area.bottom &&
                                  sourceColumn >= area.left && sourceColumn <= area.right;
            grid.At(row, column) = isInside ? grid.At(sourceRow, sourceColumn) : fill;
        }
    }
}
