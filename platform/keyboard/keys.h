// What the bytes that a terminal sends for a key mean to OS/2: the character, the scan code of the
// PC keyboard and the shift state that KbdCharIn reports.
#pragma once

#include <string>
#include <vector>

#include "os2/types.h"

struct Key {
    BYTE character;
    BYTE scan;
    USHORT shift;    // the bits of KBDKEYINFO's fsState
    bool isExtended; // a key of the grey cursor block, whose character is 0xE0

    bool operator==(const Key&) const = default;
};

// A mouse button going down or up, as a terminal reports it among the keys once asked to.
struct Click {
    BYTE button; // 0 left, 1 middle, 2 right
    bool isDown;
    USHORT row; // from 0
    USHORT column;

    bool operator==(const Click&) const = default;
};

// Takes from the front of `bytes` the keys that it holds in full, and the clicks into `clicks`. An
// escape sequence that more bytes could still complete stays there, unless `isFinal`, when it
// counts as what it has so far: a lone escape is the Esc key.
std::vector<Key> TakeKeys(std::string& bytes, bool isFinal, std::vector<Click>* clicks = nullptr);
