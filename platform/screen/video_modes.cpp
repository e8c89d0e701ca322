// VIOCALLS: the mode, the configuration, the buffers, the cursor, ANSI, the code page, the state
// and the screen lock.
#include <sched.h>
#include <time.h>

#include <algorithm>
#include <cstring>

#include "os2/errors.h"
#include "platform/core/address_space.h"
#include "platform/core/guest_memory.h"
#include "platform/core/threads.h"
#include "platform/screen/screen.h"
#include "platform/screen/terminal.h"
#include "platform/system/code_page.h"

namespace {

constexpr ULONG ColourTextBuffer = 0xB8000;
constexpr USHORT CellWidth = 9, CellHeight = 16; // in pels, as a VGA's text modes have them
constexpr ULONG VgaMemory = 256 * 1024;

// A request's size covers a prefix of the structure: the first word, and as much as it wants.
// `copy` gets that prefix, and keeps the rest of what it held.
template <class Structure>
bool ReadRequest(const Structure* request, Structure& copy) {
    USHORT size = 0;
    if (!ReadGuest(&size, request, sizeof size) || size < sizeof(USHORT))
        return false;
    if (!ReadGuest(&copy, request, std::min<ULONG>(size, sizeof(Structure))))
        return false;
    copy.cb = std::min<USHORT>(size, sizeof(Structure));
    return true;
}

// Answers in the prefix that the request's size asked for.
template <class Structure>
bool CopyPrefix(Structure* target, USHORT size, const Structure& source) {
    Structure answer = source;
    answer.cb = size;
    return WriteGuest(target, &answer, size);
}

VIOMODEINFO ModeOf(const Screen& screen) {
    VIOMODEINFO mode{};
    mode.cb = sizeof mode;
    mode.fbType = VGMT_OTHER;
    mode.color = screen.colourBits;
    mode.col = screen.grid.columns;
    mode.row = screen.grid.rows;
    mode.hres = screen.grid.columns * CellWidth;
    mode.vres = screen.grid.rows * CellHeight;
    mode.attrib = 1;
    mode.buf_addr = ColourTextBuffer;
    mode.buf_length = mode.full_length = mode.partial_length = screen.grid.Size() * sizeof(Cell);
    return mode;
}

// The thread that holds the screen lock, and how many times it has taken it.
std::mutex lockMutex;
TID lockOwner;
ULONG lockCount;

bool TryToLock() {
    const std::lock_guard guard(lockMutex);
    if (lockCount && lockOwner != CurrentThreadId())
        return false;
    lockOwner = CurrentThreadId();
    ++lockCount;
    return true;
}

void PauseBriefly() {
    constexpr timespec Pause{0, 10'000'000};
    const BlockingRegion blocking;
    nanosleep(&Pause, nullptr);
}

} // namespace

APIRET16 Vio16GetMode(Far16<VIOMODEINFO> mode, USHORT video) {
    VIOMODEINFO* const target = mode.Flat();
    if (video != 0)
        return ERROR_VIO_INVALID_HANDLE;
    VIOMODEINFO request{};
    if (!ReadRequest(target, request))
        return ERROR_VIO_INVALID_LENGTH;
    VIOMODEINFO current;
    {
        const ScreenAccess screen;
        current = ModeOf(*screen);
    }
    return CopyPrefix(target, request.cb, current) ? NO_ERROR : ERROR_VIO_INVALID_LENGTH;
}

// Fields that the request leaves out keep their values; a text mode of any size up to the largest
// is taken. Setting a mode clears the screen, even to the mode it has.
APIRET16 Vio16SetMode(Far16<VIOMODEINFO> mode, USHORT video) {
    if (video != 0)
        return ERROR_VIO_INVALID_HANDLE;
    ScreenAccess screen;
    VIOMODEINFO wanted = ModeOf(*screen);
    if (!ReadRequest(mode.Flat(), wanted) || wanted.cb < offsetof(VIOMODEINFO, fbType) + 1)
        return ERROR_VIO_INVALID_LENGTH;
    const TerminalSize largest = LargestMode();
    if ((wanted.fbType & VGMT_GRAPHICS) || wanted.color > COLORS_16 || wanted.col == 0 ||
        wanted.row == 0 || wanted.col > largest.columns || wanted.row > largest.rows)
        return ERROR_VIO_MODE;
    screen->colourBits = wanted.color;
    ResizeScreen(*screen, wanted.row, wanted.col);
    screen.Show();
    return NO_ERROR;
}

APIRET16 Vio16GetConfig(USHORT which, Far16<VIOCONFIGINFO> config, USHORT video) {
    constexpr USHORT Current = 0, Secondary = 2;
    VIOCONFIGINFO* const target = config.Flat();
    if (video != 0)
        return ERROR_VIO_INVALID_HANDLE;
    if (which > Secondary)
        return ERROR_VIO_INVALID_PARMS;
    VIOCONFIGINFO request{};
    if (!ReadRequest(target, request))
        return ERROR_VIO_INVALID_LENGTH;
    VIOCONFIGINFO info{};
    if (which <= Current + 1) { // there is no secondary display
        info.adapter = DISPLAY_VGA;
        info.display = MONITOR_8513;
        info.cbMemory = VgaMemory;
    }
    return CopyPrefix(target, request.cb, info) ? NO_ERROR : ERROR_VIO_INVALID_LENGTH;
}

// The buffer is a whole tile, so its 16:16 address has offset 0.
APIRET16 Vio16GetBuf(Far16<ULONG> buffer, Far16<USHORT> size, USHORT video) {
    if (video != 0)
        return ERROR_VIO_INVALID_HANDLE;
    ULONG address;
    USHORT bytes;
    {
        const ScreenAccess screen;
        address = ToFar16(PointerTo<BYTE>(screen->bufferAddress)).Bits();
        bytes = screen->grid.Size() * sizeof(Cell);
    }
    return WriteGuest(buffer.Flat(), address) && WriteGuest(size.Flat(), bytes)
               ? NO_ERROR
               : ERROR_VIO_INVALID_PARMS;
}

APIRET16 Vio16ShowBuf(USHORT offset, USHORT size, USHORT video) {
    if (video != 0)
        return ERROR_VIO_INVALID_HANDLE;
    ScreenAccess screen;
    if (offset + size > screen->grid.Size() * sizeof(Cell))
        return ERROR_VIO_INVALID_LENGTH;
    screen.Show();
    return NO_ERROR;
}

// The adapter's own memory is not there to be had. OS/2 tells a program in a session without it,
// as in a window, that the call does not belong to its kind of session, and the program then
// falls back on the logical buffer.
APIRET16 Vio16GetPhysBuf(Far16<VIOPHYSBUF>, USHORT) {
    return ERROR_VIO_EXTENDED_SG;
}

APIRET16 Vio16GetCurPos(Far16<USHORT> row, Far16<USHORT> column, USHORT video) {
    if (video != 0)
        return ERROR_VIO_INVALID_HANDLE;
    USHORT where[2];
    {
        const ScreenAccess screen;
        where[0] = screen->teletype.row;
        where[1] = screen->teletype.column;
    }
    return WriteGuest(row.Flat(), where[0]) && WriteGuest(column.Flat(), where[1])
               ? NO_ERROR
               : ERROR_VIO_INVALID_PARMS;
}

APIRET16 Vio16SetCurPos(USHORT row, USHORT column, USHORT video) {
    if (video != 0)
        return ERROR_VIO_INVALID_HANDLE;
    ScreenAccess screen;
    if (row >= screen->grid.rows)
        return ERROR_VIO_ROW;
    if (column >= screen->grid.columns)
        return ERROR_VIO_COL;
    screen->teletype.row = row;
    screen->teletype.column = column;
    screen.Show();
    return NO_ERROR;
}

APIRET16 Vio16GetCurType(Far16<VIOCURSORINFO> cursor, USHORT video) {
    if (video != 0)
        return ERROR_VIO_INVALID_HANDLE;
    VIOCURSORINFO type;
    {
        const ScreenAccess screen;
        type = screen->cursorType;
    }
    return WriteGuest(cursor.Flat(), type) ? NO_ERROR : ERROR_VIO_INVALID_PARMS;
}

// A start or end line above 0x8000 is a percentage of the cell's height, negated.
APIRET16 Vio16SetCurType(Far16<VIOCURSORINFO> cursor, USHORT video) {
    constexpr USHORT LastLine = 31, LeastPercentage = USHORT(-100);
    if (video != 0)
        return ERROR_VIO_INVALID_HANDLE;
    VIOCURSORINFO request;
    if (!ReadGuest(cursor.Flat(), request))
        return ERROR_VIO_INVALID_PARMS;
    const auto isLine = [](USHORT line) { return line <= LastLine || line >= LeastPercentage; };
    if (!isLine(request.yStart) || !isLine(request.cEnd))
        return ERROR_VIO_INVALID_PARMS;
    ScreenAccess screen;
    screen->cursorType = request;
    screen.Show();
    return NO_ERROR;
}

APIRET16 Vio16GetAnsi(Far16<USHORT> ansi, USHORT video) {
    if (video != 0)
        return ERROR_VIO_INVALID_HANDLE;
    bool isAnsi;
    {
        const ScreenAccess screen;
        isAnsi = screen->teletype.isAnsi;
    }
    return WriteGuest(ansi.Flat(), USHORT(isAnsi ? ANSI_ON : ANSI_OFF)) ? NO_ERROR
                                                                        : ERROR_VIO_INVALID_PARMS;
}

APIRET16 Vio16SetAnsi(USHORT ansi, USHORT video) {
    if (video != 0)
        return ERROR_VIO_INVALID_HANDLE;
    if (ansi != ANSI_ON && ansi != ANSI_OFF)
        return ERROR_VIO_INVALID_PARMS;
    const ScreenAccess screen;
    screen->teletype.isAnsi = ansi == ANSI_ON;
    return NO_ERROR;
}

APIRET16 Vio16GetCp(USHORT reserved, Far16<USHORT> codePage, USHORT video) {
    if (video != 0)
        return ERROR_VIO_INVALID_HANDLE;
    if (reserved != 0)
        return ERROR_VIO_INVALID_PARMS;
    USHORT shown;
    {
        const ScreenAccess screen;
        shown = screen->look.codePage;
    }
    return WriteGuest(codePage.Flat(), shown) ? NO_ERROR : ERROR_VIO_INVALID_PARMS;
}

// Either prepared code page may be shown; 0 asks for the system's. The screen is drawn again in
// the new one, as a display's character generator would show the same cells.
APIRET16 Vio16SetCp(USHORT reserved, USHORT codePage, USHORT video) {
    if (video != 0)
        return ERROR_VIO_INVALID_HANDLE;
    if (reserved != 0)
        return ERROR_VIO_INVALID_PARMS;
    if (codePage != 0 && !IsPreparedCodePage(codePage))
        return ERROR_VIO_BAD_CP;
    ScreenAccess screen;
    screen->look.codePage = codePage == 0 ? SystemCodePage : codePage;
    if (screen->isDrawn)
        screen.Show();
    return NO_ERROR;
}

APIRET16 Vio16ScrLock(USHORT wait, Far16<UCHAR> status, USHORT video) {
    if (video != 0)
        return ERROR_VIO_INVALID_HANDLE;
    if (wait != LOCKIO_WAIT && wait != LOCKIO_NOWAIT)
        return ERROR_VIO_WAIT_FLAG;
    // A refused call takes no lock, as far as can be told before the answer is written.
    if (!IsWritable(status.Flat()))
        return ERROR_VIO_INVALID_PARMS;
    while (!TryToLock()) {
        if (wait == LOCKIO_NOWAIT)
            return WriteGuest(status.Flat(), BYTE(LOCK_FAIL)) ? NO_ERROR : ERROR_VIO_INVALID_PARMS;
        PauseBriefly();
    }
    if (!WriteGuest(status.Flat(), BYTE(LOCK_SUCCESS))) {
        Vio16ScrUnLock(0);
        return ERROR_VIO_INVALID_PARMS;
    }
    return NO_ERROR;
}

APIRET16 Vio16ScrUnLock(USHORT video) {
    if (video != 0)
        return ERROR_VIO_INVALID_HANDLE;
    const std::lock_guard guard(lockMutex);
    if (!lockCount || lockOwner != CurrentThreadId())
        return ERROR_VIO_UNLOCK;
    --lockCount;
    return NO_ERROR;
}
