// A text screen as OS/2 keeps it: rows of cells, each a character of code page 437 and an
// attribute, with the operations that the video calls make on a part of it.
#pragma once

#include <string_view>

#include "os2/types.h"

struct OS2_PACKED Cell {
    BYTE character;
    BYTE attribute;

    bool operator==(const Cell&) const = default;
};
static_assert(sizeof(Cell) == 2);

inline constexpr Cell BlankCell{' ', 0x07};

// A view of cells that lie elsewhere: the screen's cells are guest memory, which the program may
// also change itself.
struct Grid {
    Cell* cells;
    USHORT rows;
    USHORT columns;

    ULONG Size() const { return ULONG(rows) * columns; }
    Cell& At(USHORT row, USHORT column) const { return cells[ULONG(row) * columns + column]; }
};

// How many of `count` cells from a place fit before the end of the screen; writing and reading
// go on at the start of the next row and stop at the end of the last.
ULONG CellsBefore(const Grid& grid, USHORT row, USHORT column, ULONG count);

void WriteCharacters(const Grid& grid, USHORT row, USHORT column, std::string_view text);
void WriteCharactersWithAttribute(const Grid& grid, USHORT row, USHORT column,
                                  std::string_view text, BYTE attribute);
void WriteCells(const Grid& grid, USHORT row, USHORT column, const Cell* cells, ULONG count);
void FillCharacter(const Grid& grid, USHORT row, USHORT column, BYTE character, ULONG times);
void FillAttribute(const Grid& grid, USHORT row, USHORT column, BYTE attribute, ULONG times);
void FillCell(const Grid& grid, USHORT row, USHORT column, Cell cell, ULONG times);

enum class Direction { Up, Down, Left, Right };

// A rectangle, its edges included, that lies on the screen.
struct Area {
    USHORT top;
    USHORT left;
    USHORT bottom;
    USHORT right;
};

// Moves the area's content `lines` rows or columns, filling what it leaves with `fill`. As many
// lines as the area has, or more, clear it.
void Scroll(const Grid& grid, Area area, Direction direction, USHORT lines, Cell fill);
