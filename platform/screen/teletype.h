// Text written as to a teletype (VioWrtTTY): at the cursor, which it moves on, scrolling the
// screen at its bottom, with the control characters and, while ANSI is on, the escape sequences
// that OS/2's ANSI support knows.
#pragma once

#include <string>
#include <string_view>

#include "platform/screen/cells.h"

struct Teletype {
    USHORT row = 0; // the screen's cursor, which VioSetCurPos also moves
    USHORT column = 0;
    BYTE attribute = 0x07; // what ANSI last set
    bool isAnsi = true;

    // An escape sequence may be split between two calls.
    enum class State { Plain, Escape, Sequence } state = State::Plain;
    std::string sequence;
    USHORT savedRow = 0;
    USHORT savedColumn = 0;
};

// Returns how many times the bell rang.
ULONG WriteTeletype(const Grid& grid, Teletype& teletype, std::string_view text);
