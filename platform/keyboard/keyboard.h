// The keyboard as the console's standard input.
#pragma once

#include <optional>
#include <string>

#include "platform/keyboard/keys.h"

// Once a program has used the keyboard calls or opened the mouse, a read of standard input takes
// its keys too, so that none are lost between the two: it edits a line as OS/2's console does,
// echoing it on a terminal, and ends it with CR LF, or where redirected input ends. `line` gets at
// most `size` bytes. Returns false before, for the read to go to the host as it is.
bool ReadConsoleLine(ULONG size, std::string& line);

// The next click that the terminal reported among the keys, without waiting for one.
std::optional<Click> NextClick();

// How many clicks wait, or dropping them all.
ULONG CountClicks();
void FlushClicks();

// Drops the waiting clicks for which `isUnwanted` holds.
void DropClicks(bool (*isUnwanted)(const Click&));
