// What a cell's character looks like on a terminal that speaks UTF-8. On a screen, unlike in a
// stream of text, the control codes are pictures too, in each prepared code page.
#pragma once

#include <string_view>

#include "os2/types.h"
#include "platform/system/code_page.h"

std::string_view GlyphOf(BYTE character, unsigned codePage = SystemCodePage);
