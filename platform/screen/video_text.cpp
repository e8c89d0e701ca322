// VIOCALLS: writing, reading and scrolling characters, attributes and cells, and VioWrtTTY.
#include "os2/errors.h"
#include "os2/system.h"
#include "platform/core/address_space.h"
#include "platform/core/guest_memory.h"
#include "platform/screen/screen.h"
#include "platform/screen/terminal.h"

namespace {

APIRET16 CheckPlace(const Grid& grid, USHORT row, USHORT column) {
    // The row is tested first, so a place wrong in both gets ERROR_VIO_ROW. On a 25 by 80 grid the
    // last place taken is row 24, column 79.
    if (row >= grid.rows)
        return ERROR_VIO_ROW;
    if (column >= grid.columns)
        return ERROR_VIO_COL;
    return NO_ERROR;
}

// The checks that every call at a place makes, and then its change, which is drawn.
template <class Change>
APIRET16 ChangeAt(USHORT row, USHORT column, USHORT video, bool isReadable, Change change) {
    // The order settles which error wins: a bad handle, then unreadable memory, then a bad place.
    // Callers read guest memory beforehand and pass the outcome as `isReadable`, so `change` runs
    // only on data that arrived.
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
    USHORT room = 0;
    if (!ReadGuest(size.Flat(), room))
        return ERROR_VIO_INVALID_PARMS;
    const ULONG unit = isCells ? sizeof(Cell) : 1;
    std::string out;
    {
        const ScreenAccess screen;
        if (const APIRET16 error = CheckPlace(screen->grid, row, column))
            return error;
        // Only whole units count: a room of 5 bytes holds 2 cells, and `size` then comes back as 4
        // at most. The loop below has no bounds check of its own and relies on this count staying
        // within the grid.
        const ULONG count = CellsBefore(screen->grid, row, column, room / unit);
        const Cell* const first = &screen->grid.At(row, column);
        out.resize(count * unit);
        for (ULONG index = 0; index < count; ++index) {
            out[index * unit] = first[index].character;
            if (isCells)
                out[index * unit + 1] = first[index].attribute;
        }
    }
    // The test stops at the first failure, so `size` keeps its old value when the buffer cannot be
    // written.
    if (!WriteGuest(buffer.Flat(), out.data(), out.size()) ||
        !WriteGuest(size.Flat(), USHORT(out.size())))
        return ERROR_VIO_INVALID_PARMS;
    return NO_ERROR;
}

// An edge beyond the screen stands for the screen's own, so 0xFFFF is the whole.
APIRET16 ScrollArea(USHORT top, USHORT left, USHORT bottom, USHORT right, USHORT lines,
                    Far16<const BYTE> cell, USHORT video, Direction direction) {
    if (video != 0)
        return ERROR_VIO_INVALID_HANDLE;
    BYTE fillBytes[sizeof(Cell)];
    // The fill cell is read even when `lines` is 0, so an unreadable one is an error there too.
    if (!ReadGuest(fillBytes, cell.Flat(), sizeof fillBytes))
        return ERROR_VIO_INVALID_PARMS;
    ScreenAccess screen;
    const Grid& grid = screen->grid;
    // Only the bottom and right edges are clamped below; a top of 0xFFFF is ERROR_VIO_ROW. On 25
    // by 80, a bottom and right of 0xFFFF become 24 and 79.
    if (const APIRET16 error = CheckPlace(grid, top, left))
        return error;
    const Area area{top, left, std::min<USHORT>(bottom, grid.rows - 1),
                    std::min<USHORT>(right, grid.columns - 1)};
    // The top is known to be on the screen, so clamping cannot lift the bottom above it. Comparing
    // the caller's own `top` and `bottom` therefore tells whether the rows are reversed; if not,
    // the columns are.
    if (area.bottom < area.top || area.right < area.left)
        return top > bottom ? ERROR_VIO_ROW : ERROR_VIO_COL;
    if (lines != 0) {
        const Cell fill{fillBytes[0], fillBytes[1]};
        Scroll(grid, area, direction, lines, fill);
        screen.Show();
    }
    return NO_ERROR;
}

} // namespace

APIRET16 Vio16WrtTTY(Far16<const char> text, USHORT size, USHORT video) {
    if (video != 0)
        return ERROR_VIO_INVALID_HANDLE;
    // The text is copied before anything is written, so a failed read leaves the screen alone. No
    // place is passed, as the teletype's cursor supplies it.
    std::string bytes;
    if (!ReadGuestBytes(text.Flat(), size, bytes))
        return ERROR_VIO_INVALID_PARMS;
    return WriteToScreen(bytes);
}

APIRET16 Vio16WrtCharStr(Far16<const char> text, USHORT size, USHORT row, USHORT column,
                         USHORT video) {
    std::string bytes;
    // A failed read is not returned at once: ChangeAt looks at `video` first, so a bad handle
    // together with a bad pointer gives the handle's error.
    const bool isRead = ReadGuestBytes(text.Flat(), size, bytes);
    return ChangeAt(row, column, video, isRead,
                    [&](const Grid& grid) { WriteCharacters(grid, row, column, bytes); });
}

APIRET16 Vio16WrtCharStrAtt(Far16<const char> text, USHORT size, USHORT row, USHORT column,
                            Far16<const BYTE> attribute, USHORT video) {
    std::string bytes;
    BYTE colour = 0;
    const bool isRead =
        ReadGuestBytes(text.Flat(), size, bytes) && ReadGuest(attribute.Flat(), colour);
    return ChangeAt(row, column, video, isRead, [&](const Grid& grid) {
        WriteCharactersWithAttribute(grid, row, column, bytes, colour);
    });
}

// A cell is two bytes; an odd last byte is left out.
APIRET16 Vio16WrtCellStr(Far16<const char> cells, USHORT size, USHORT row, USHORT column,
                         USHORT video) {
    std::string bytes;
    const bool isRead = ReadGuestBytes(cells.Flat(), size, bytes);
    return ChangeAt(row, column, video, isRead, [&](const Grid& grid) {
        // The copied bytes are viewed as cells, character first and then attribute, the same order
        // in which Read hands them out.
        WriteCells(grid, row, column, reinterpret_cast<const Cell*>(bytes.data()),
                   size / sizeof(Cell));
    });
}

APIRET16 Vio16WrtNChar(Far16<const char> character, USHORT times, USHORT row, USHORT column,
                       USHORT video) {
    char fill = 0;
    // The lambda must hold `fill` by reference: it and the ReadGuest are arguments of one call,
    // evaluated in no fixed order, so a captured copy might still be 0. The two calls below rely
    // on the same.
    return ChangeAt(row, column, video, ReadGuest(character.Flat(), fill),
                    [&](const Grid& grid) { FillCharacter(grid, row, column, fill, times); });
}

APIRET16 Vio16WrtNAttr(Far16<const BYTE> attribute, USHORT times, USHORT row, USHORT column,
                       USHORT video) {
    BYTE fill = 0;
    return ChangeAt(row, column, video, ReadGuest(attribute.Flat(), fill),
                    [&](const Grid& grid) { FillAttribute(grid, row, column, fill, times); });
}

APIRET16 Vio16WrtNCell(Far16<const BYTE> cell, USHORT times, USHORT row, USHORT column,
                       USHORT video) {
    BYTE fill[sizeof(Cell)] = {};
    return ChangeAt(row, column, video, ReadGuest(fill, cell.Flat(), sizeof fill),
                    [&](const Grid& grid) {
                        FillCell(grid, row, column, {fill[0], fill[1]}, times);
                    });
}

APIRET16 Vio16ReadCellStr(Far16<char> cells, Far16<USHORT> size, USHORT row, USHORT column,
                          USHORT video) {
    return Read(cells, size, row, column, video, true);
}

APIRET16 Vio16ReadCharStr(Far16<char> text, Far16<USHORT> size, USHORT row, USHORT column,
                          USHORT video) {
    // One byte is returned for each cell, without its attribute, so a size of 5 asks for up to 5
    // characters.
    return Read(text, size, row, column, video, false);
}

APIRET16 Vio16ScrollUp(USHORT top, USHORT left, USHORT bottom, USHORT right, USHORT lines,
                       Far16<const BYTE> cell, USHORT video) {
    // The four scroll calls differ only in the direction they pass; a change to the checks in
    // ScrollArea reaches them all.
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
    // With the rows in order, a left of 40 and a right of 10 give ERROR_VIO_COL and nothing moves.
    return ScrollArea(top, left, bottom, right, lines, cell, video, Direction::Right);
}
