// The session's one screen: its mode, its cells in the logical video buffer, its cursor and its
// look. Every video call works on it under its lock; those that change it then draw the changes on
// the terminal, which becomes the program's at the first such call.
#pragma once

#include <mutex>
#include <optional>

#include "os2/video.h"
#include "platform/screen/drawing.h"
#include "platform/screen/teletype.h"
#include "platform/screen/terminal.h"

inline constexpr USHORT DefaultRows = 25;
inline constexpr USHORT DefaultColumns = 80;

// The mouse's pointer, drawn by the system in text mode as its cell changed by two masks, which by
// default turn its colours round. It shows once MouDrawPtr lets it, and not inside the area that
// MouRemovePtr names, nor while a program that draws its own has turned it off.
struct MousePointer {
    USHORT row = 0;
    USHORT column = 0;
    USHORT andMask = 0xFFFF; // over the character and, above it, the attribute
    USHORT xorMask = 0x7700;
    bool isAllowed = false;
    bool isDisabled = false;
    std::optional<Area> excluded;

    bool IsShown() const;
};

struct Screen {
    Grid grid;           // over the logical video buffer, which programs may also write
    ULONG bufferAddress; // flat, the start of a tile
    Teletype teletype;   // and so the cursor
    VIOCURSORINFO cursorType;
    Look look = DefaultLook;
    USHORT overscan = 0;
    UCHAR colourBits = COLORS_16;

    MousePointer pointer;

    Shown shown;
    TerminalSize shownSize{};
    bool isDrawn = false; // since the terminal was first drawn on, it is the program's
};

// Holds the screen for one call.
class ScreenAccess {
public:
    ScreenAccess();
    ScreenAccess(const ScreenAccess&) = delete;
    ~ScreenAccess();

    Screen* operator->() const { return &screen; }
    Screen& operator*() const { return screen; }

    // Draws, as the lock is let go, what has changed.
    void Show() { isShowing = true; }

private:
    std::unique_lock<std::mutex> lock;
    Screen& screen;
    bool isShowing = false;
};

// The largest mode that VioSetMode takes: 80 by 25, or the terminal's size where that is larger.
TerminalSize LargestMode();

// Clears the screen in a new size; the cursor goes home.
void ResizeScreen(Screen& screen, USHORT rows, USHORT columns);

// Text that a program writes to the console while its terminal shows the screen belongs there,
// among the cells, rather than wherever the terminal's own cursor is. Returns false while the
// screen is not shown, for the text to go out plain.
bool WriteToShownScreen(std::string_view text);

// VioWrtTTY's work.
APIRET WriteToScreen(std::string_view text);
