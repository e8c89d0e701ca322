/*
 * Turns a metafile into the list of its drawing orders, in two passes. The first walks the fields
 * and joins the data of the graphics ones; the second cuts the joined bytes into orders, so an
 * order may begin in one field and end in the next. A length that overruns its data makes the
 * whole answer nullopt, not a shorter list.
 */
#include "platform/window/metafile_orders.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace pm {
namespace {

constexpr size_t IntroducerSize = 8; // length, identifier, flags and sequence number
constexpr BYTE BeginDocument[] = {0xD3, 0xA8, 0xA8};
constexpr BYTE GraphicsData[] = {0xD3, 0xEE, 0xBB};
constexpr BYTE HasExtension = 0x80;
constexpr BYTE HasPadding = 0x08;

// The identifier follows the two length bytes. The caller must have made sure that a whole
// introducer lies at this place.
bool IsField(const std::string& bytes, size_t at, const BYTE (&id)[3]) {
    return std::equal(std::begin(id), std::end(id), bytes.begin() + at + 2,
                      [](BYTE a, char b) { return a == BYTE(b); });
}

// The high byte comes first: 0x01 0x10 is 272. The length counts the introducer too.
size_t FieldLength(const std::string& bytes, size_t at) {
    return size_t(BYTE(bytes[at])) << 8 | BYTE(bytes[at + 1]);
}

// The data of a field, without its extension and padding; none when those do not fit.
std::optional<std::string> FieldData(const std::string& bytes, size_t at, size_t length) {
    const BYTE flags = bytes[at + 5];
    size_t start = at + IntroducerSize, end = at + length;
    // The first byte of the extension is its length and counts itself, so 3 skips three bytes.
    // This may carry the start past the end, which is refused below.
    if ((flags & HasExtension) && start < end)
        start += BYTE(bytes[start]);
    // The last byte tells how much padding there is, itself included. It is cut to the data there
    // is, so the end cannot fall below the start.
    if ((flags & HasPadding) && start < end)
        end -= std::min<size_t>(BYTE(bytes[end - 1]), end - start);
    if (start > end)
        return std::nullopt;
    return bytes.substr(start, end - start);
}

// Fixed orders of two bytes have the bits 0x08 set and 0x80 clear in their code: the second byte
// is their value. Every other order but the one-byte no-op gives its length.
bool IsTwoByteOrder(BYTE code) {
    return (code & 0x88) == 0x08;
}

} // namespace

bool IsMetafile(const std::string& bytes) {
    return bytes.size() >= IntroducerSize && IsField(bytes, 0, BeginDocument);
}

std::optional<std::vector<Order>> OrdersOf(const std::string& metafile) {
    if (!IsMetafile(metafile))
        return std::nullopt;
    std::string graphics;
    for (size_t at = 0; at < metafile.size();) {
        if (metafile.size() - at < IntroducerSize)
            return std::nullopt;
        const size_t length = FieldLength(metafile, at);
        // A length below the introducer's is refused; 0 would keep the loop at the same place
        // forever. Comparing with what is left avoids a sum that could overflow.
        if (length < IntroducerSize || length > metafile.size() - at)
            return std::nullopt;
        if (IsField(metafile, at, GraphicsData)) {
            const std::optional<std::string> data = FieldData(metafile, at, length);
            if (!data)
                return std::nullopt;
            graphics += *data;
        }
        at += length;
    }
    std::vector<Order> orders;
    for (size_t at = 0; at < graphics.size();) {
        const BYTE code = graphics[at];
        size_t start = at + 1, length = 0;
        USHORT full = code;
        if (code == 0x00) {
            length = 0;
        } else if (IsTwoByteOrder(code)) {
            length = 1;
        } else if (code == 0xFE) {
            if (graphics.size() - at < 4)
                return std::nullopt;
            // An extended order has a second code byte and a length of two bytes, high byte first.
            // With length bytes 0x00 0x04 the data starts at offset 4 and the next order at offset
            // 8.
            full = USHORT(ExtendedOrder | BYTE(graphics[at + 1]));
            length = size_t(BYTE(graphics[at + 2])) << 8 | BYTE(graphics[at + 3]);
            start = at + 4;
        } else {
            if (graphics.size() - at < 2)
                return std::nullopt;
            length = BYTE(graphics[at + 1]);
            start = at + 2;
        }
        // This is the only check of room for an order of two bytes: a code in the last byte wants
        // 1 more where 0 are left.
        if (start > graphics.size() || length > graphics.size() - start)
            return std::nullopt;
        orders.push_back({full, graphics.substr(start, length)});
        at = start + length;
    }
    return orders;
}

// Data that is too short reads as 0, so callers need not check the size first. The bytes are taken
// in the machine's own order, unlike the lengths above, and memcpy allows any alignment.
LONG LongAt(const std::string& data, size_t at) {
    ULONG value = 0;
    if (at + 4 <= data.size())
        std::memcpy(&value, data.data() + at, 4);
    return LONG(value);
}

SHORT ShortAt(const std::string& data, size_t at) {
    USHORT value = 0;
    if (at + 2 <= data.size())
        std::memcpy(&value, data.data() + at, 2);
    return SHORT(value);
}

} // namespace pm
