// What a presentation space draws into a metafile device becomes the orders that play it back.
#include "os2/gpi_drawing.h"
#include "platform/core/guest_memory.h"
#include "platform/window/metafiles.h"

namespace pm {
namespace {

// A structured field: its length, its identifier, no flags and sequence number 0.
std::string Field(const char* id, const std::string& data) {
    const size_t length = 8 + data.size();
    return std::string{char(length >> 8), char(length)} + id + std::string(3, '\0') + data;
}

} // namespace

void Record(const Space& space, BYTE code, const std::string& data) {
    Device* device = space.drawing.device ? FindDevice(space.drawing.device) : nullptr;
    if (!device || !IsMetafileDevice(*device))
        return;
    // An order holds at most 255 bytes. Lines, markers and curves of more points go on from the
    // current position in orders of 30 points, which keeps the three points of each spline
    // together.
    constexpr size_t MostData = 255, PieceOfPoints = 30 * sizeof(POINTL);
    if (data.size() > MostData) {
        for (size_t at = 0; at < data.size(); at += PieceOfPoints)
            Record(space, code, data.substr(at, PieceOfPoints));
        return;
    }
    // Orders that push the attribute they set carry 0x40 in their code.
    const bool pushes =
        space.drawing.attrMode == AM_PRESERVE && (code == 0x0A || code == 0x0C || code == 0x0D ||
                                                  code == 0x18 || code == 0x19 || code == 0x26);
    device->orders += char(pushes ? code | 0x40 : code);
    if ((code & 0x88) != 0x08 && code != 0x00)
        device->orders += char(data.size());
    device->orders += data;
}

bool RecordTo(HPS handle, BYTE code, const std::function<std::string(const Space&)>& data) {
    const Locked locked;
    if (const Space* space = FindSpace(handle))
        Record(*space, code, data(*space));
    return true;
}

void RecordText(const Space& space, bool at, const CHAR* text, LONG length) {
    std::string chars;
    if (!ReadGuestBytes(text, length, chars))
        return;
    constexpr size_t MostChars = 255 - sizeof(POINTL);
    for (size_t first = 0; first == 0 || first < chars.size(); first += MostChars) {
        const bool withStart = at && first == 0;
        Record(space, withStart ? 0xC3 : 0x83,
               (withStart ? PointsData({space.drawing.position}) : "") +
                   chars.substr(first, MostChars));
    }
}

void RecordImage(const Space& space, SIZEL size, const std::vector<BYTE>& bits) {
    const size_t rowBytes = (size.cx + 7) / 8;
    if (rowBytes > 0xFF)
        return;
    Record(space, 0x91,
           {0, 0, char(size.cx), char(size.cx >> 8), char(size.cy), char(size.cy >> 8)});
    for (size_t row = 0; row < size_t(size.cy); ++row)
        Record(space, 0x92,
               {reinterpret_cast<const char*>(bits.data()) + row * rowBytes, rowBytes});
    Record(space, 0x93);
}

std::string LongsData(std::initializer_list<LONG> values) {
    std::string data;
    for (const LONG value : values)
        data.append(reinterpret_cast<const char*>(&value), sizeof value);
    return data;
}

std::string PointsData(const std::vector<POINTL>& points) {
    std::string data;
    for (const POINTL& point : points)
        data += LongsData({point.x, point.y});
    return data;
}

// A field holds at most 0xFFFF bytes, so long graphics data takes several, an order running on
// from one into the next.
HMF NewMetafile(const std::string& orders) {
    constexpr size_t MostData = 0x7FF0;
    std::string bytes = Field("\xD3\xA8\xA8", "");
    for (size_t at = 0; at < orders.size(); at += MostData)
        bytes += Field("\xD3\xEE\xBB", orders.substr(at, MostData));
    bytes += Field("\xD3\xA9\xA8", "");
    return KeepMetafile(std::move(bytes));
}

} // namespace pm
