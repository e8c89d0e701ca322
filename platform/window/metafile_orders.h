// The structured fields of a metafile, and the drawing orders that its graphics data holds.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "os2/types.h"

namespace pm {

// The first byte of an extended order is followed by its qualifier, which `code` then holds in
// its low byte.
inline constexpr USHORT ExtendedOrder = 0xFE00;

struct Order {
    USHORT code;
    std::string data; // what follows the code and the length
};

// A metafile starts with the field that begins its document.
bool IsMetafile(const std::string& bytes);

// The orders of all of the graphics data fields, one after the other, since an order may run on
// from one field into the next. None when a field or an order is cut short.
std::optional<std::vector<Order>> OrdersOf(const std::string& metafile);

// Orders hold their numbers in the byte order of the machine that drew them.
LONG LongAt(const std::string& data, size_t at);
SHORT ShortAt(const std::string& data, size_t at);

} // namespace pm
