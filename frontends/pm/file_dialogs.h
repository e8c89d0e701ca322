// Asking the user for the name of a file.
#pragma once

#include <array>
#include <optional>

#include "os2/pm.h"

using Path = std::array<char, CCHMAXPATH>;

// Makes the current directory the one in which ChooseFileToOpen starts.
void SetStartDirectory();

// Each gives nothing when the user cancels. `purpose` is for the fatal message when it fails.

// One thread at a time; each starts in the directory of the file chosen before.
std::optional<Path> ChooseFileToOpen(PCSZ title, PCSZ filter, PCSZ purpose);
std::optional<Path> ChooseFileToSave(HWND owner, PCSZ title, PCSZ proposal, PCSZ purpose);
