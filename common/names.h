// Comparing names as OS/2 does, without regard to case, and taking paths apart.
#pragma once

#include <algorithm>
#include <string_view>

#include "os2/types.h"

constexpr char UpperCase(char letter) {
    return letter >= 'a' && letter <= 'z' ? letter - 'a' + 'A' : letter;
}

constexpr bool IsSameName(std::string_view one, std::string_view other) {
    return std::ranges::equal(one, other, {}, UpperCase, UpperCase);
}

// What follows the last backslash.
constexpr PCSZ FileNamePart(PCSZ path) {
    return path + (std::string_view(path).rfind('\\') + 1);
}
