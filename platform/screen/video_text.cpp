// VIOCALLS: writing, reading and scrolling characters, attributes and cells, and VioWrtTTY.
#include "os2/errors.h"
#include "os2/system.h"
#include "platform/core/address_space.h"
#include "platform/screen/screen.h"
#include "platform/screen/terminal.h"

namespace {

APIRET16 CheckPlace(const Grid& grid, USHORT row, USHORT column) {
    if (row >= grid.rows)
        return ERROR_VIO_ROW;
    if (column >= grid.columns)
        return ERROR_VIO_COL;
    return NO_ERROR;
}

// The checks that every call at a place makes, and then its change, which is drawn.
template <class Change>
APIRET16 ChangeAt(USHORT row, USHORT column, USHORT video, bool isReadable, Change change) {
    if (video != 0)
        return ERROR_VIO_INVALID_HANDLE;
    if (!isReadable)
        return ERROR_VIO_INVALID_PARMS;
    ScreenAccess screen;
    if (const APIRET16 error = CheckPlace(screen->grid, row, column))
        return error;
    change(screen->grid);
    screen.Show();
    return NO_ERROR;
}

// `size` is in bytes, and comes back as the number read.
APIRET16 Read(Far16<char> buffer, Far16<USHORT> size, USHORT row, USHORT column, USHORT video,
              bool isCells) {
    if (video != 0)
        return ERROR_VIO_INVALID_HANDLE;
    if (!IsWritable(size.Flat()) || !IsWritable(buffer.Flat(), *size.Flat()))
        return ERROR_VIO_INVALID_PARMS;
    const ScreenAccess screen;
    if (const APIRET16 error = CheckPlace(screen->grid, row, column))
        return error;
    const ULONG unit = isCells ? sizeof(Cell) : 1;
    const ULONG count = CellsBefore(screen->grid, row, column, *size.Flat() / unit);
    const Cell* const first = &screen->grid.At(row, column);
    char* const out = buffer.Flat();
    for (ULONG index = 0; index < count; ++index) {
        out[index * unit] = first[index].character;
        if (isCells)
            out[index * unit + 1] = first[index].attribute;
    }
    *size.Flat() = count * unit;
    return NO_ERROR;
}

// An edge beyond the screen stands for the screen's own, so 0xFFFF is the whole.
APIRET16 ScrollArea(USHORT top, USHORT left, USHORT bottom, USHORT right, USHORT lines,
                    Far16<const BYTE> cell, USHORT video, Direction direction) {
    if (video != 0)
        return ERROR_VIO_INVALID_HANDLE;
    if (!IsReadable(cell.Flat(), sizeof(Cell)))
        return ERROR_VIO_INVALID_PARMS;
    ScreenAccess screen;
    const Grid& grid = screen->grid;
    if (const APIRET16 error = CheckPlace(grid, top, left))
        return error;
    const Area area{top, left, std::min<USHORT>(bottom, grid.rows - 1),
                    std::min<USHORT>(right, grid.columns - 1)};
    if (area.bottom < area.top || area.right < area.left)
        return top > bottom ? ERROR_VIO_ROW : ERROR_VIO_COL;
    if (lines != 0) {
        const Cell fill{cell.Flat()[0], cell.Flat()[1]};
        Scroll(grid, area, direction, lines, fill);
        screen.Show();
    }
    return NO_ERROR;
}

} // namespace

APIRET16 Vio16WrtTTY(Far16<const char> text, USHORT size, USHORT video) {
    if (video != 0)
        return ERROR_VIO_INVALID_HANDLE;
    if (!IsReadable(text.Flat(), size))
        return ERROR_VIO_INVALID_PARMS;
    return WriteToScreen({text.Flat(), size});
}

APIRET16 Vio16WrtCharStr(Far16<const char> text, USHORT size, USHORT row, USHORT column,
                         USHORT video) {
    return ChangeAt(row, column, video, IsReadable(text.Flat(), size), [&](const Grid& grid) {
        WriteCharacters(grid, row, column, {text.Flat(), size});
    });
}

APIRET16 Vio16WrtCharStrAtt(Far16<const char> text, USHORT size, USHORT row, USHORT column,
                            Far16<const BYTE> attribute, USHORT video) {
    const bool isReadable = IsReadable(text.Flat(), size) && IsReadable(attribute.Flat(), 1);
    return ChangeAt(row, column, video, isReadable, [&](const Grid& grid) {
        WriteCharactersWithAttribute(grid, row, column, {text.Flat(), size}, *attribute.Flat());
    });
}

// A cell is two bytes; an odd last byte is left out.
APIRET16 Vio16WrtCellStr(Far16<const char> cells, USHORT size, USHORT row, USHORT column,
                         USHORT video) {
    return ChangeAt(row, column, video, IsReadable(cells.Flat(), size), [&](const Grid& grid) {
        WriteCells(grid, row, column, reinterpret_cast<const Cell*>(cells.Flat()),
                   size / sizeof(Cell));
    });
}

APIRET16 Vio16WrtNChar(Far16<const char> character, USHORT times, USHORT row, USHORT column,
                       USHORT video) {
    return ChangeAt(row, column, video, IsReadable(character.Flat(), 1), [&](const Grid& grid) {
        FillCharacter(grid, row, column, *character.Flat(), times);
    });
}

APIRET16 Vio16WrtNAttr(Far16<const BYTE> attribute, USHORT times, USHORT row, USHORT column,
                       USHORT video) {
    return ChangeAt(row, column, video, IsReadable(attribute.Flat(), 1), [&](const Grid& grid) {
        FillAttribute(grid, row, column, *attribute.Flat(), times);
    });
}

APIRET16 Vio16WrtNCell(Far16<const BYTE> cell, USHORT times, USHORT row, USHORT column,
                       USHORT video) {
    return ChangeAt(row, column, video, IsReadable(cell.Flat(), sizeof(Cell)),
                    [&](const Grid& grid) {
                        FillCell(grid, row, column, {cell.Flat()[0], cell.Flat()[1]}, times);
                    });
}

APIRET16 Vio16ReadCellStr(Far16<char> cells, Far16<USHORT> size, USHORT row, USHORT column,
                          USHORT video) {
    return Read(cells, size, row, column, video, true);
}

APIRET16 Vio16ReadCharStr(Far16<char> text, Far16<USHORT> size, USHORT row, USHORT column,
                          USHORT video) {
    return Read(text, size, row, column, video, false);
}

APIRET16 Vio16ScrollUp(USHORT top, USHORT left, USHORT bottom, USHORT right, USHORT lines,
                       Far16<const BYTE> cell, USHORT video) {
    return ScrollArea(top, left, bottom, right, lines, cell, video, Direction::Up);
}

APIRET16 Vio16ScrollDn(USHORT top, USHORT left, USHORT bottom, USHORT right, USHORT lines,
                       Far16<const BYTE> cell, USHORT video) {
    return ScrollArea(top, left, bottom, right, lines, cell, video, Direction::Down);
}

APIRET16 Vio16ScrollLf(USHORT top, USHORT left, USHORT bottom, USHORT right, USHORT lines,
                       Far16<const BYTE> cell, USHORT video) {
    return ScrollArea(top, left, bottom, right, lines, cell, video, Direction::Left);
}

APIRET16 Vio16ScrollRt(USHORT top, USHORT left, USHORT bottom, USHORT right, USHORT lines,
                       Far16<const BYTE> cell, USHORT video) {
    return ScrollArea(top, left, bottom, right, lines, cell, video, Direction::Right);
}
