// The folder that holds one OS/2 system: its drive C:, its profile and its named objects.
#pragma once

#include <string>

// The absolute host path, without a final slash. The folder is made on first use.
const std::string& HomeFolder();

// The path of `name` in the home folder.
std::string HomePath(const char* name);

// Opens, for good, a file of the home folder that the layer cannot do without; makes it if need be.
int OpenHomeFile(const char* name);
