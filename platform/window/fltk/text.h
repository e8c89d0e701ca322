// Between the system's code page and the text that FLTK takes.
#pragma once

#include "platform/system/code_page.h"

std::string FromUtf8(std::string_view text);

// For DrawLabel. With `hasMnemonic`, "~" marks the mnemonic.
std::string ToLabel(std::string_view text, bool hasMnemonic);

// Whether the key of the present event is the mnemonic of `label`, in either case.
bool IsMnemonicKey(const char* label);
