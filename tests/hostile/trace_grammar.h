// What the lines of records may look like, whatever the traced program's memory holds.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The first few lines that are unfinished, run together or wrongly indented, each after the first
// line of its record. The records are as in the file, with CR LF.
std::vector<std::string> MalformedLines(std::string_view records);
