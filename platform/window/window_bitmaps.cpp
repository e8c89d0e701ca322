// WinDrawBitmap, which the graphics library's blit carries out.
#include "os2/bitmap_format.h"
#include "platform/core/guest_memory.h"
#include "platform/window/graphics_calls.h"
#include "platform/window/spaces.h"

namespace pm {
namespace {

// WinDrawBitmap turns its arguments into calls to PMGPI, made by ordinal through CallServed. It
// asks for the bitmap's size, lays out the corner points, lends the space the given colors unless
// the flags say otherwise, blits, and puts the old colors back. The header and the points share
// one guest block, since the calls take 32-bit addresses.
constexpr ULONG GpiQueryBitmapParametersOrdinal = 573;
constexpr ULONG GpiWCBitBltOrdinal = 557;
constexpr ULONG GpiQueryColorOrdinal = 437;
constexpr ULONG GpiSetColorOrdinal = 517;
constexpr ULONG GpiQueryBackColorOrdinal = 424;
constexpr ULONG GpiSetBackColorOrdinal = 504;

constexpr LONG CopySource = 0xCC;
constexpr LONG CopyInvertedSource = 0x33;
constexpr ULONG IgnoreEliminated = 2;

// Passed to the blit as an array of four points, so the order of the fields matters.
struct Points {
    POINTL target[2]; // both corners inside
    POINTL source[2]; // the top right one outside
};

} // namespace
} // namespace pm

using namespace pm;

// A monochrome bitmap takes the colors given, or with DBM_IMAGEATTRS those of the space.
BOOL WinDrawBitmap(HPS space, HBITMAP bitmap, const RECTL* source, const POINTL* point,
                   LONG foreground, LONG background, ULONG flags) {
    // With DBM_STRETCH, `point` really points to a rectangle, which also gives the size of the
    // target.
    RECTL from{};
    RECTL stretch{};
    POINTL at{};
    if ((source && !ReadGuest(source, from)) ||
        (flags & DBM_STRETCH ? !ReadGuest(reinterpret_cast<const RECTL*>(point), stretch)
                             : !ReadGuest(point, at)))
        return Fail(PMERR_PARAMETER_OUT_OF_RANGE);
    const Locked locked;
    if (!FindSpace(space))
        return FALSE;
    const GuestBlock block(sizeof(BITMAPINFOHEADER) + sizeof(Points));
    if (!block.data)
        return Fail(PMERR_HEAP_OUT_OF_MEMORY);
    BITMAPINFOHEADER header{};
    // The size must be in the header before the query, which reads it to know how much to fill in.
    header.cbFix = sizeof header;
    if (!block.Store(header))
        return Fail(PMERR_HEAP_OUT_OF_MEMORY);
    const ULONG headerAddress = ULONG(uintptr_t(block.data));
    const std::optional<ULONG> queried =
        CallServed("PMGPI", GpiQueryBitmapParametersOrdinal, {bitmap, headerAddress});
    if (!queried || !*queried || !block.Load(header))
        return Fail(PMERR_INV_HBITMAP);
    // No source rectangle means the whole bitmap, whose size is known only after the query.
    if (!source)
        from = {0, 0, header.cx, header.cy};
    const LONG width = from.xRight - from.xLeft;
    const LONG height = from.yTop - from.yBottom;
    if (!(flags & DBM_STRETCH))
        stretch = {at.x, at.y, at.x + width, at.y + height};
    // Drawing 10 by 10 pels at (5, 5) gives target corners (5, 5) and (14, 14), but source corners
    // (0, 0) and (10, 10).
    const Points points{{{stretch.xLeft, stretch.yBottom}, {stretch.xRight - 1, stretch.yTop - 1}},
                        {{from.xLeft, from.yBottom}, {from.xRight, from.yTop}}};
    if (!block.Store(points, sizeof header))
        return Fail(PMERR_HEAP_OUT_OF_MEMORY);
    const ULONG pointsAddress = headerAddress + sizeof header;
    const bool ownColors = !(flags & DBM_IMAGEATTRS);
    // The colors must be read before they are replaced below.
    const std::optional<ULONG> color = CallServed("PMGPI", GpiQueryColorOrdinal, {space});
    const std::optional<ULONG> back = CallServed("PMGPI", GpiQueryBackColorOrdinal, {space});
    if (ownColors) {
        CallServed("PMGPI", GpiSetColorOrdinal, {space, ULONG(foreground)});
        CallServed("PMGPI", GpiSetBackColorOrdinal, {space, ULONG(background)});
    }
    const std::optional<ULONG> blitted =
        CallServed("PMGPI", GpiWCBitBltOrdinal,
                   {space, bitmap, 4, pointsAddress,
                    ULONG(flags & DBM_INVERT ? CopyInvertedSource : CopySource), IgnoreEliminated});
    // Runs whether or not the blit succeeded, so a failure does not leave the given colors in the
    // space; it needs both old colors to have been read.
    if (ownColors && color && back) {
        CallServed("PMGPI", GpiSetColorOrdinal, {space, *color});
        CallServed("PMGPI", GpiSetBackColorOrdinal, {space, *back});
    }
    return blitted && *blitted ? TRUE : Fail(PMERR_INV_HBITMAP);
}
