// What a cell's character looks like on a terminal that speaks UTF-8. On a screen, unlike in a
// stream of text, the control codes of code page 437 are pictures too.
#pragma once

#include <string_view>

#include "os2/types.h"

std::string_view GlyphOf(BYTE character);
