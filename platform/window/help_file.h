// Help files, which are plain text here. docs/platform.md has the format.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "os2/types.h"

namespace pm {

struct HelpPanel {
    std::vector<ULONG> ids;
    std::string title;
    std::string text; // a paragraph is one line
};

// Looks in the current directory, then beside the program, then among the installed modules.
std::optional<std::vector<HelpPanel>> ReadHelpFile(const std::string& name);

} // namespace pm
