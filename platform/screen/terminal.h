// The host terminal that the program runs in: its screen on standard output and its keyboard on
// standard input. Whatever the program does to it is undone however the process ends.
#pragma once

#include <string_view>

#include "os2/types.h"

struct TerminalSize {
    USHORT rows;
    USHORT columns;

    bool operator==(const TerminalSize&) const = default;
};

// Whether standard output is a terminal; where it is not, the screen is drawn nowhere.
bool HasScreenTerminal();

// The size now, or 0 by 0 without a terminal.
TerminalSize SizeOfTerminal();

// Sends the text at once, whatever a program has done to its own handles.
void WriteToTerminal(std::string_view text);

// Marks the terminal's screen as the program's, so that its colours and cursor are put back.
void ClaimTerminalScreen();

// Puts standard input, where it is a terminal, into raw mode: keys come one by one without echo.
// Ctrl+C still interrupts. Returns whether standard input is a terminal.
bool ClaimTerminalKeyboard();

bool IsTerminalKeyboardClaimed();

// Asks the terminal to report mouse buttons among the keys, where it can.
void ClaimTerminalMouse();
