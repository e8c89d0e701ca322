// VIOCALLS: the mode, the configuration, the buffers, the cursor, ANSI, the code page, the state
// and the screen lock.
#include <sched.h>
#include <time.h>

#include <algorithm>
#include <cstring>

#include "os2/errors.h"
#include "platform/core/address_space.h"
#include "platform/core/threads.h"
#include "platform/screen/screen.h"
#include "platform/screen/terminal.h"
#include "platform/system/code_page.h"

namespace {

constexpr ULONG ColourTextBuffer = 0xB8000;
constexpr USHORT CellWidth = 9, CellHeight = 16; // in pels, as a VGA's text modes have them
constexpr ULONG VgaMemory = 256 * 1024;

// A request's size covers a prefix of the structure: the first word, and as much as it wants.
template <class Structure>
bool IsRequestReadable(const Structure* request) {
    return IsReadable(request, sizeof(USHORT)) && request->cb >= sizeof(USHORT) &&
           IsReadable(request, std::min<ULONG>(request->cb, sizeof(Structure)));
}

template <class Structure>
void CopyPrefix(Structure* target, const Structure& source) {
    const USHORT size = std::min<USHORT>(target->cb, sizeof source);
    std::memcpy(reinterpret_cast<BYTE*>(target) + sizeof(USHORT),
                reinterpret_cast<const BYTE*>(&source) + sizeof(USHORT), size - sizeof(USHORT));
    target->cb = size;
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
    if (!IsRequestReadable(target) ||
        !IsWritable(target, std::min<ULONG>(target->cb, sizeof *target)))
        return ERROR_VIO_INVALID_LENGTH;
    const ScreenAccess screen;
    CopyPrefix(target, ModeOf(*screen));
    return NO_ERROR;
}

// Fields that the request leaves out keep their values; a text mode of any size up to the largest
// is taken. Setting a mode clears the screen, even to the mode it has.
APIRET16 Vio16SetMode(Far16<VIOMODEINFO> mode, USHORT video) {
    const VIOMODEINFO* const request = mode.Flat();
    if (video != 0)
        return ERROR_VIO_INVALID_HANDLE;
    if (!IsRequestReadable(request) || request->cb < offsetof(VIOMODEINFO, fbType) + 1)
        return ERROR_VIO_INVALID_LENGTH;
    ScreenAccess screen;
    VIOMODEINFO wanted = ModeOf(*screen);
    std::memcpy(&wanted, request, std::min<ULONG>(request->cb, sizeof wanted));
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
    if (!IsRequestReadable(target) ||
        !IsWritable(target, std::min<ULONG>(target->cb, sizeof *target)))
        return ERROR_VIO_INVALID_LENGTH;
    VIOCONFIGINFO info{};
    if (which <= Current + 1) { // there is no secondary display
        info.adapter = DISPLAY_VGA;
        info.display = MONITOR_8513;
        info.cbMemory = VgaMemory;
    }
    CopyPrefix(target, info);
    return NO_ERROR;
}

// The buffer is a whole tile, so its 16:16 address has offset 0.
APIRET16 Vio16GetBuf(Far16<ULONG> buffer, Far16<USHORT> size, USHORT video) {
    if (video != 0)
        return ERROR_VIO_INVALID_HANDLE;
    if (!IsWritable(buffer.Flat()) || !IsWritable(size.Flat()))
        return ERROR_VIO_INVALID_PARMS;
    const ScreenAccess screen;
    *buffer.Flat() = ToFar16(PointerTo<BYTE>(screen->bufferAddress)).Bits();
    *size.Flat() = screen->grid.Size() * sizeof(Cell);
    return NO_ERROR;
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

// Only a program with I/O privilege may address the adapter's own memory.
APIRET16 Vio16GetPhysBuf(Far16<VIOPHYSBUF>, USHORT) {
    return ERROR_VIO_PTR;
}

APIRET16 Vio16GetCurPos(Far16<USHORT> row, Far16<USHORT> column, USHORT video) {
    if (video != 0)
        return ERROR_VIO_INVALID_HANDLE;
    if (!IsWritable(row.Flat()) || !IsWritable(column.Flat()))
        return ERROR_VIO_INVALID_PARMS;
    const ScreenAccess screen;
    *row.Flat() = screen->teletype.row;
    *column.Flat() = screen->teletype.column;
    return NO_ERROR;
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
    if (!IsWritable(cursor.Flat()))
        return ERROR_VIO_INVALID_PARMS;
    const ScreenAccess screen;
    *cursor.Flat() = screen->cursorType;
    return NO_ERROR;
}

// A start or end line above 0x8000 is a percentage of the cell's height, negated.
APIRET16 Vio16SetCurType(Far16<VIOCURSORINFO> cursor, USHORT video) {
    constexpr USHORT LastLine = 31, LeastPercentage = USHORT(-100);
    const VIOCURSORINFO* const request = cursor.Flat();
    if (video != 0)
        return ERROR_VIO_INVALID_HANDLE;
    if (!IsReadable(request))
        return ERROR_VIO_INVALID_PARMS;
    const auto isLine = [](USHORT line) { return line <= LastLine || line >= LeastPercentage; };
    if (!isLine(request->yStart) || !isLine(request->cEnd))
        return ERROR_VIO_INVALID_PARMS;
    ScreenAccess screen;
    screen->cursorType = *request;
    screen.Show();
    return NO_ERROR;
}

APIRET16 Vio16GetAnsi(Far16<USHORT> ansi, USHORT video) {
    if (video != 0)
        return ERROR_VIO_INVALID_HANDLE;
    if (!IsWritable(ansi.Flat()))
        return ERROR_VIO_INVALID_PARMS;
    const ScreenAccess screen;
    *ansi.Flat() = screen->teletype.isAnsi ? ANSI_ON : ANSI_OFF;
    return NO_ERROR;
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
    if (reserved != 0 || !IsWritable(codePage.Flat()))
        return ERROR_VIO_INVALID_PARMS;
    *codePage.Flat() = SystemCodePage;
    return NO_ERROR;
}

// 0 asks for the system's code page, which is the only one.
APIRET16 Vio16SetCp(USHORT reserved, USHORT codePage, USHORT video) {
    if (video != 0)
        return ERROR_VIO_INVALID_HANDLE;
    if (reserved != 0)
        return ERROR_VIO_INVALID_PARMS;
    return codePage == 0 || codePage == SystemCodePage ? NO_ERROR : ERROR_VIO_BAD_CP;
}

APIRET16 Vio16ScrLock(USHORT wait, Far16<UCHAR> status, USHORT video) {
    if (video != 0)
        return ERROR_VIO_INVALID_HANDLE;
    if (wait != LOCKIO_WAIT && wait != LOCKIO_NOWAIT)
        return ERROR_VIO_WAIT_FLAG;
    if (!IsWritable(status.Flat()))
        return ERROR_VIO_INVALID_PARMS;
    while (!TryToLock()) {
        if (wait == LOCKIO_NOWAIT) {
            *status.Flat() = LOCK_FAIL;
            return NO_ERROR;
        }
        PauseBriefly();
    }
    *status.Flat() = LOCK_SUCCESS;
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
