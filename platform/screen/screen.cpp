/*
 * Keeps the one screen of the process, made at its first use, and brings the terminal up to date
 * with it. A caller holds a ScreenAccess while it changes the screen and asks it to show the
 * result; the drawing then happens in the destructor, still under the lock. The mutex is not
 * recursive, so a thread must not make a second ScreenAccess while it holds one.
 */
#include "platform/screen/screen.h"

#include <algorithm>
#include <atomic>

#include "os2/errors.h"
#include "platform/core/address_space.h"
#include "platform/core/process.h"
#include "platform/files/console_output.h"
#include "platform/screen/terminal.h"

namespace {

constexpr ULONG LargestBuffer = TileSize;
// VioGetBuf and VioShowBuf give the buffer's length in 16 bits, so a whole tile is too long.
constexpr ULONG LongestCells = 0xFFFF;
constexpr VIOCURSORINFO DefaultCursor{14, 15, 1, 0};

std::mutex screenMutex;
std::atomic<bool> isAnythingDrawn; // so that a plain console program never makes a screen

Screen& TheScreen() {
    static Screen screen = [] {
        Screen made{};
        made.bufferAddress = AddressOf(AllocateHighMemory(LargestBuffer));
        if (!made.bufferAddress)
            AbandonProcess("out of memory");
        KeepFromProgram(PointerTo(made.bufferAddress));
        made.cursorType = DefaultCursor;
        made.look = DefaultLook;
        made.colourBits = COLORS_16;
        // This needs the buffer's address, set above. The grid points into that buffer and not
        // into the Screen, so it stays right when the Screen is returned.
        ResizeScreen(made, DefaultRows, DefaultColumns);
        return made;
    }();
    return screen;
}

std::optional<Overlay> PointerOverlay(const Screen& screen) {
    const MousePointer& pointer = screen.pointer;
    if (!pointer.IsShown() || pointer.row >= screen.grid.rows ||
        pointer.column >= screen.grid.columns)
        return {};
    // With the default masks, a grey on black A, 0x0741, becomes 0x7041: the same character with
    // its colours exchanged.
    const Cell under = screen.grid.At(pointer.row, pointer.column);
    const USHORT word =
        ((under.character | under.attribute << 8) & pointer.andMask) ^ pointer.xorMask;
    return Overlay{pointer.row, pointer.column, {BYTE(word), BYTE(word >> 8)}};
}

void Draw(Screen& screen) {
    ClaimTerminalScreen();
    // Returning here leaves isDrawn false, so without such a terminal text goes on as a stream.
    if (!HasScreenTerminal())
        return;
    std::string out;
    const TerminalSize size = SizeOfTerminal();
    // After the terminal is cleared, the record of its cells no longer holds, so it is forgotten
    // and the whole visible part is sent.
    if (!screen.isDrawn || size != screen.shownSize) {
        out = "\x1b[0m\x1b[H\x1b[2J";
        screen.shown.Forget(screen.grid.Size());
        screen.shownSize = size;
        screen.isDrawn = true;
        isAnythingDrawn = true;
    }
    const Cursor cursor{screen.teletype.row, screen.teletype.column,
                        screen.cursorType.attr != CursorHidden};
    out += DrawChanges(screen.grid, size.rows, size.columns, screen.look, cursor, screen.shown,
                       PointerOverlay(screen));
    WriteToTerminal(out);
}

} // namespace

ScreenAccess::ScreenAccess() : lock(screenMutex), screen(TheScreen()) {}

ScreenAccess::~ScreenAccess() {
    if (isShowing)
        Draw(screen);
}

TerminalSize LargestMode() {
    const TerminalSize terminal = SizeOfTerminal();
    TerminalSize largest{std::max(terminal.rows, DefaultRows),
                         std::max(terminal.columns, DefaultColumns)};
    // A terminal of 200 by 200 would need 80000 bytes, so its rows shrink to 163, which take
    // 65200. The columns are kept.
    while (ULONG(largest.rows) * largest.columns * sizeof(Cell) > LongestCells)
        --largest.rows;
    return largest;
}

void ResizeScreen(Screen& screen, USHORT rows, USHORT columns) {
    screen.grid = {PointerTo<Cell>(screen.bufferAddress), rows, columns};
    FillCell(screen.grid, 0, 0, BlankCell, screen.grid.Size());
    screen.teletype.row = screen.teletype.column = 0;
}

bool WriteToShownScreen(std::string_view text) {
    // Tested before taking the lock, since the access itself would make the screen.
    if (!isAnythingDrawn)
        return false;
    ScreenAccess screen;
    if (!screen->isDrawn)
        return false;
    WriteTeletype(screen->grid, screen->teletype, text);
    screen.Show();
    return true;
}

// Until a program draws on the screen, its text goes out as a stream, where a terminal shows it
// and a file or a pipe keeps it. The screen's cells follow it all the same.
APIRET WriteToScreen(std::string_view text) {
    {
        ScreenAccess screen;
        const ULONG bells = WriteTeletype(screen->grid, screen->teletype, text);
        if (screen->isDrawn) {
            // However many bells the text has, the terminal rings once.
            if (bells)
                WriteToTerminal("\a");
            screen.Show();
            return NO_ERROR;
        }
    }
    // The block above has ended, so the lock is free while the text goes to the console.
    return WriteToConsole(text);
}
