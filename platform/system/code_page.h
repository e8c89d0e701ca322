// Code page 437, the only one this system has.
#pragma once

#include <string>
#include <string_view>

inline constexpr unsigned SystemCodePage = 437;

// Control characters stay what they are.
std::string CodePageToUtf8(std::string_view text);

char ToUpperInCodePage(char c);
