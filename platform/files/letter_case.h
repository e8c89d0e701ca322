// Comparing names without regard to case. Only ASCII letters fold: the other bytes of a host name
// are in an encoding that is not ours to know.
#pragma once

#include <algorithm>
#include <string_view>

constexpr unsigned char FoldCase(char c) {
    return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
}

inline bool IsSameIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, FoldCase, FoldCase);
}
