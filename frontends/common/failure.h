// How the code that the front ends share reports errors: it neither prints nor ends the program.
#pragma once

#include <optional>
#include <string>

// The complete message for the user; nothing when all went well.
using Failure = std::optional<std::string>;
