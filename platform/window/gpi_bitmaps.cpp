// Bitmaps: made, loaded from resources, selected into memory spaces, read and written by scans,
// and copied between spaces with any of the 256 raster operations.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

#include "os2/gpi_bitmaps.h"
#include "platform/core/guest_memory.h"
#include "platform/window/resources.h"
#include "platform/window/spaces.h"

namespace pm {
namespace {

// A format with more pels than this is refused by ReadFormat before any picture is allocated for
// it. The limit itself still passes: 8192 by 4096 is exactly 0x2000000.
constexpr ULONG MostBitmapPels = 0x2000000;
constexpr USHORT BFT_BMAP = 0x4D42;        // "BM"
constexpr USHORT BFT_BITMAPARRAY = 0x4142; // "BA"
constexpr ULONG OldHeaderSize = sizeof(BITMAPINFOHEADER);
// The shortest new header ends right after cBitCount: 4 bytes each for cbFix, cx and cy, and 2
// each for cPlanes and cBitCount. Later fields are optional.
constexpr ULONG SmallestNewHeader = 16;

// Owns each bitmap under its handle. The entry points below take Locked or go through WithSpace
// before they touch it. A space keeps just the handle, so an entry must not be erased while a
// space has it selected.
std::map<HBITMAP, Bitmap> bitmaps;

// How a program lays out the bits of a bitmap.
struct Format {
    LONG width = 0;
    LONG height = 0;
    USHORT bitCount = 0;
    // The cbFix value from the header. The color table starts this many bytes after the header's
    // start.
    ULONG headerSize = 0;
    // An old header has 16-bit sizes and is followed by RGB entries, a new one has 32-bit sizes
    // and is followed by RGB2 entries.
    bool isOld = false;
    // Indexed by the value of a pel. It stays empty for 24 bits and when no colors were asked for,
    // and it may hold fewer than 1 << bitCount entries.
    std::vector<ULONG> colors; // RGB
};

bool IsBitCount(USHORT bits) {
    return bits == 1 || bits == 4 || bits == 8 || bits == 24;
}

// Rows are padded to whole groups of 4 bytes. Three pels of 24 bits are 72 bits: (72 + 31) / 32 is
// 3, so the row takes 12 bytes and not 9.
LONG RowBytes(LONG width, USHORT bits) {
    return (width * bits + 31) / 32 * 4;
}

// Reads a header of either kind, and the color table after it unless `withColors` is false; from
// the program's memory, or else from the layer's.
std::optional<Format> ReadFormat(const BYTE* from, bool withColors, bool isGuest = true) {
    // Hides the global function of the same name, so that one parser serves both kinds of memory.
    // The memcpy branch checks no bounds: a caller that passes isGuest as false must supply a
    // buffer that holds the largest header and a full color table.
    const auto ReadGuest = [isGuest](void* to, const void* source, ULONG size) {
        if (isGuest)
            return ::ReadGuest(to, source, size);
        std::memcpy(to, source, size);
        return true;
    };
    ULONG size;
    // The size decides the layout of everything after it, so it is read alone first. It must be
    // exactly the old size, or lie between 16 and the full new header.
    if (!ReadGuest(&size, from, sizeof size) ||
        (size != OldHeaderSize && size < SmallestNewHeader) || size > sizeof(BITMAPINFOHEADER2))
        return std::nullopt;
    Format format;
    format.headerSize = size;
    format.isOld = size == OldHeaderSize;
    // Zeroed because a new header may be cut short: the fields past its size then read as 0, which
    // means no compression and no color count.
    BITMAPINFOHEADER2 header{};
    if (format.isOld) {
        // The old fields are narrower and lie at other offsets, so they are copied one by one into
        // the new layout, and the checks below handle one kind of header.
        BITMAPINFOHEADER old;
        if (!ReadGuest(&old, from, sizeof old))
            return std::nullopt;
        header.cbFix = old.cbFix;
        header.cx = old.cx;
        header.cy = old.cy;
        header.cPlanes = old.cPlanes;
        header.cBitCount = old.cBitCount;
    } else if (!ReadGuest(&header, from, size)) {
        return std::nullopt;
    }
    // A size of 0x80000000 or more turns negative here and is refused by the test for <= 0 below.
    format.width = LONG(header.cx);
    format.height = LONG(header.cy);
    format.bitCount = header.cBitCount;
    if (header.cPlanes != 1 || !IsBitCount(format.bitCount) || format.width <= 0 ||
        format.height <= 0 || ULONG(format.width) * ULONG(format.height) > MostBitmapPels ||
        (!format.isOld && size > 16 && header.ulCompression))
        return std::nullopt;
    if (!withColors || format.bitCount == 24)
        return format;
    ULONG count = 1u << format.bitCount;
    // cclrUsed ends at byte 36, so a shorter header can't carry it. With 8 bits and cclrUsed of
    // 20, 20 entries are read in place of 256; a count of 0 or one that is too large leaves the
    // full table.
    if (!format.isOld && size >= 36 && header.cclrUsed && header.cclrUsed < count)
        count = header.cclrUsed;
    const ULONG entry = format.isOld ? sizeof(RGB) : sizeof(RGB2);
    std::vector<BYTE> table(count * entry);
    if (!ReadGuest(table.data(), from + size, table.size()))
        return std::nullopt;
    for (ULONG index = 0; index < count; ++index) {
        const BYTE* color = table.data() + index * entry;
        // Entries are stored blue first and are packed as 0xRRGGBB: the bytes 10, 20, 30 in hex
        // become 0x302010.
        format.colors.push_back(ULONG(color[2]) << 16 | color[1] << 8 | color[0]);
    }
    return format;
}

// The palette that bits read back in a format of few colors use.
std::vector<ULONG> PaletteFor(USHORT bits) {
    std::vector<ULONG> colors;
    if (bits == 1)
        return {0x000000, 0xFFFFFF};
    if (bits == 4) {
        for (LONG index = 0; index < 16; ++index) {
            const Pel pel = ColorOf(index);
            colors.push_back(RgbOfPel(pel));
        }
        return colors;
    }
    // A cube of six levels for each part, in steps of 51 from 0 to 255. A color sits at red * 36 +
    // green * 6 + blue, so pure red, with levels 5, 0, 0, is entry 180. The cube fills 216
    // entries.
    for (int red = 0; red < 6; ++red)
        for (int green = 0; green < 6; ++green)
            for (int blue = 0; blue < 6; ++blue)
                colors.push_back(ULONG(red * 51) << 16 | green * 51 << 8 | blue * 51);
    while (colors.size() < 256)
        colors.push_back(0x0A0A0A * (colors.size() - 216) / 4 & 0xFFFFFF);
    return colors;
}

// Finds the entry with the least sum of squared differences of red, green and blue. The largest
// sum is 3 * 255 * 255 = 195075, well below the starting distance. On a tie the lower index wins,
// and an empty table gives 0.
ULONG Nearest(const std::vector<ULONG>& colors, ULONG rgb) {
    ULONG best = 0;
    LONG bestDistance = 0x7FFFFFFF;
    for (ULONG index = 0; index < colors.size(); ++index) {
        LONG distance = 0;
        for (const int shift : {0, 8, 16}) {
            const LONG part = LONG(rgb >> shift & 0xFF) - LONG(colors[index] >> shift & 0xFF);
            distance += part * part;
        }
        if (distance < bestDistance)
            best = index, bestDistance = distance;
    }
    return best;
}

// Decodes one pel of a packed row. The caller keeps x within the row.
Pel PelAt(const BYTE* row, LONG x, const Format& format) {
    if (format.bitCount == 24)
        return {row[x * 3 + 2], row[x * 3 + 1], row[x * 3], 255};
    const int bits = format.bitCount;
    // The leftmost pel lies in the highest bits of a byte. With 4 bits and x = 3, the byte is 12 /
    // 8 = 1 and the shift is 8 - 4 - 4 = 0, so the low half of the second byte is taken.
    const unsigned index = row[x * bits / 8] >> (8 - bits - x * bits % 8) & ((1 << bits) - 1);
    // A table shortened by cclrUsed may lack the index; such a pel becomes black.
    return PelOf(index < format.colors.size() ? format.colors[index] : 0);
}

// The reverse of PelAt. In formats of few colors each pel costs a search through the whole
// palette, and alpha is dropped.
void PutPel(BYTE* row, LONG x, const Format& format, Pel pel) {
    if (format.bitCount == 24) {
        row[x * 3] = pel.blue, row[x * 3 + 1] = pel.green, row[x * 3 + 2] = pel.red;
        return;
    }
    const int bits = format.bitCount;
    const int shift = 8 - bits - x * bits % 8;
    const ULONG index = Nearest(format.colors, RgbOfPel(pel));
    BYTE& byte = row[x * bits / 8];
    // The old bits of this pel are cleared before the index goes in, and the other pels that share
    // the byte keep theirs.
    byte = BYTE((byte & ~(((1 << bits) - 1) << shift)) | index << shift);
}

// Rows of the bits go from the bottom up.
void ReadScans(Picture& picture, LONG first, LONG count, const std::vector<BYTE>& bits,
               const Format& format) {
    const LONG rowBytes = RowBytes(format.width, format.bitCount);
    for (LONG scan = 0; scan < count; ++scan) {
        Pel* row = RowOf(picture, first + scan);
        const BYTE* from = bits.data() + size_t(scan) * rowBytes;
        // Bits wider than the picture are cut at the right; where they are narrower, the remaining
        // pels of the row keep what they had.
        for (LONG x = 0; x < std::min(format.width, LONG(picture.width)); ++x)
            row[x] = PelAt(from, x, format);
    }
}

// For a monochrome target, the light colors are its ones.
Pel Monochrome(Pel pel) {
    // The threshold is a mean of 128. A gray of 128 sums to 384 and turns white, while 255, 128, 0
    // sums to 383 and turns black. Black and white map to themselves, so a second pass changes
    // nothing.
    const BYTE level = pel.red + pel.green + pel.blue >= 3 * 128 ? 255 : 0;
    return {level, level, level, 255};
}

// Takes over the bitmap and files it under a fresh handle, which the program later gives to
// GpiDeleteBitmap.
HBITMAP AddBitmap(Bitmap bitmap) {
    const HBITMAP handle = NewHandle();
    bitmaps[handle] = std::move(bitmap);
    return handle;
}

// Takes apart a bitmap file held in a resource: the file header, then the info header with its
// colors, then the bits at the offset that the file names. `bits` is filled only on success, with
// exactly the rows that the returned format needs.
std::optional<Format> ParseBitmapFile(Resource& resource, std::vector<BYTE>& bits) {
    constexpr size_t ArrayHeaderSize = 14;
    USHORT type = resource.Read<USHORT>();
    if (type == BFT_BITMAPARRAY) {
        // The first bitmap of the array serves: they differ only in the display they suit.
        resource.position = ArrayHeaderSize;
        type = resource.Read<USHORT>();
    }
    if (type != BFT_BMAP)
        return std::nullopt;
    resource.Read<ULONG>(); // cbSize
    resource.Read<ULONG>(); // the hot spot
    const ULONG offBits = resource.Read<ULONG>();
    const size_t headerAt = resource.position;
    // The size is only peeked at; the position goes back so that ReadBytes takes the header with
    // its cbFix, which ReadFormat expects to find first.
    const ULONG size = resource.Read<ULONG>();
    resource.position = headerAt;
    // A size beyond the largest header is cut here, and ReadFormat then refuses it, since the
    // cbFix it sees still holds the full value.
    const std::string header = resource.ReadBytes(std::min<ULONG>(size, sizeof(BITMAPINFOHEADER2)));
    if (resource.bad)
        return std::nullopt;
    // The header and its colors are read as a program would pass them.
    std::string table = header;
    const size_t tableAt = headerAt + size;
    resource.position = tableAt;
    // Asks for the largest possible table, cut to what is left in the resource. It may take in
    // some of the bits as well, which does no harm, as ReadFormat uses only the entries that the
    // format calls for.
    table +=
        resource.ReadBytes(std::min<size_t>(256 * sizeof(RGB2), resource.bytes.size() - tableAt));
    resource.bad = false;
    // A header may be shorter than the colors that it says follow it.
    table.resize(sizeof(BITMAPINFOHEADER2) + 256 * sizeof(RGB2));
    std::optional<Format> format =
        ReadFormat(reinterpret_cast<const BYTE*>(table.data()), true, false);
    if (!format)
        return std::nullopt;
    resource.position = offBits; // from the start of the file, in an array too
    const std::string data =
        resource.ReadBytes(size_t(RowBytes(format->width, format->bitCount)) * format->height);
    if (resource.bad)
        return std::nullopt;
    bits.assign(data.begin(), data.end());
    return format;
}

// The shared end of GpiBitBlt and GpiWCBitBlt. Both rectangles are in pels, with the right and top
// edges outside, and `to` must not be empty once a source is given, because its width and height
// are divisors. Without a source, `from` does not affect the result.
LONG Blit(Space& space, Picture* source, bool sourceIsMono, RECTL to, RECTL from, LONG rop) {
    std::optional<Canvas> canvas = CanvasOf(space);
    if (!canvas)
        return GPI_ERROR;
    const Pel fore = ColorOf(space, ColorFor(space, PRIM_IMAGE));
    const Pel back = ColorOf(space, BackgroundOf(space, PRIM_IMAGE));
    // The pattern is a single color for the whole operation, the one that the space uses for
    // areas.
    const Pel pattern = ColorOf(space, ColorFor(space, PRIM_AREA));
    // The source may be the target itself.
    const Picture copy = source ? *source : Picture{};
    const LONG width = to.xRight - to.xLeft, height = to.yTop - to.yBottom;
    const LONG sourceWidth = from.xRight - from.xLeft, sourceHeight = from.yTop - from.yBottom;
    // The loops are clipped to the picture, but the source position below is still counted from
    // the unclipped corner, so a target that begins off the edge keeps its scale and alignment.
    for (LONG y = std::max(to.yBottom, 0L); y < std::min(to.yTop, LONG(canvas->target.height));
         ++y) {
        Pel* row = RowOf(canvas->target, y);
        for (LONG x = std::max(to.xLeft, 0L); x < std::min(to.xRight, LONG(canvas->target.width));
             ++x) {
            if (!IsVisible(*canvas, x, y))
                continue;
            Pel s{};
            if (source) {
                // Picks one source pel without smoothing. Doubling 2 pels to 4 gives offsets 0 * 2
                // / 4, 1 * 2 / 4, 2 * 2 / 4 and 3 * 2 / 4, that is 0, 0, 1, 1.
                const LONG sx = from.xLeft + (x - to.xLeft) * sourceWidth / width;
                const LONG sy = from.yBottom + (y - to.yBottom) * sourceHeight / height;
                // Outside the source picture there is nothing to combine, so the target pel stays
                // as it is.
                if (sx < 0 || sy < 0 || sx >= copy.width || sy >= copy.height)
                    continue;
                s = RowOf(const_cast<Picture&>(copy), sy)[sx];
                // Going from monochrome to color, the pel acts as a weight between the background
                // and foreground colors of the target space. Monochrome makes the three parts
                // equal, so red can stand for the pel. A monochrome target takes the pels without
                // this step.
                if (sourceIsMono && !canvas->mono) {
                    Pel blended = back;
                    Blend(blended, fore, s.red);
                    s = blended;
                }
            }
            Pel& d = row[x];
            const Pel p = pattern;
            // The raster operation is a truth table: for each bit, pattern * 4 + source * 2 +
            // target gives the number of the bit in `rop` that holds the result. 0xCC has bits 2,
            // 3, 6 and 7 set, exactly those with source 1, so it copies the source.
            const auto op = [rop](BYTE pb, BYTE sb, BYTE db) {
                BYTE result = 0;
                for (int bit = 0; bit < 8; ++bit)
                    if (rop >> bit & 1)
                        result |= BYTE((bit & 4 ? pb : ~pb) & (bit & 2 ? sb : ~sb) &
                                       (bit & 1 ? db : ~db));
                return result;
            };
            Pel result{op(p.red, s.red, d.red), op(p.green, s.green, d.green),
                       op(p.blue, s.blue, d.blue), d.alpha};
            // The boundary is noted even while display is off; only the change of the pel depends
            // on display.
            NoteBoundary(space, x, y);
            if (space.drawing.display)
                d = canvas->mono ? Monochrome(result) : result;
        }
    }
    return GPI_OK;
}

// Compares the half of the truth table where the source is 1 with the half where it is 0; if they
// match, the source has no effect. For 0xCC they are 0x33 and 0, so a source is needed; for 0xF0
// both are 0x30, so it is not.
bool UsesSource(LONG rop) {
    return ((rop >> 2) & 0x33) != (rop & 0x33);
}

} // namespace

// Records the error itself on a miss, so callers can just return. The pointer stays valid while
// other bitmaps are added or removed, until this one is erased.
Bitmap* FindBitmap(HBITMAP handle) {
    if (const auto found = bitmaps.find(handle); found != bitmaps.end())
        return &found->second;
    Fail(PMERR_INV_HBITMAP);
    return nullptr;
}

} // namespace pm

using namespace pm;

HBITMAP GpiCreateBitmap(HPS handle, const BITMAPINFOHEADER* header, ULONG options, const BYTE* bits,
                        PCVOID info) {
    return WithSpace(handle, [&](Space&) -> HBITMAP {
        // The header gives the shape of the new bitmap, while `info` describes the bits passed in.
        // The two may differ in size and in bit count, since ReadScans converts and clips.
        const std::optional<Format> shape =
            ReadFormat(reinterpret_cast<const BYTE*>(header), false);
        if (!shape || options & ~CBM_INIT)
            return Fail(PMERR_INV_INFO_TABLE);
        Bitmap bitmap{FilledPicture(shape->width, shape->height, ColorOf(CLR_BLACK)),
                      shape->bitCount};
        if (options & CBM_INIT) {
            const std::optional<Format> given = ReadFormat(static_cast<const BYTE*>(info), true);
            if (!given)
                return Fail(PMERR_INV_INFO_TABLE);
            // No more rows are read from the program than the new bitmap can hold. If fewer are
            // given, the upper rows stay black.
            std::vector<BYTE> data(size_t(RowBytes(given->width, given->bitCount)) *
                                   std::min(given->height, shape->height));
            if (!ReadGuest(data.data(), bits, data.size()))
                return Fail(PMERR_INV_INFO_TABLE);
            ReadScans(bitmap.picture, 0, std::min(given->height, shape->height), data, *given);
        }
        // A bitmap of 1 bit still stores full pels, so they are forced to black or white here,
        // whatever colors the given table had.
        if (bitmap.bitCount == 1)
            for (Pel& pel : bitmap.picture.pels)
                pel = Monochrome(pel);
        return AddBitmap(std::move(bitmap));
    });
}

BOOL GpiDeleteBitmap(HBITMAP bitmap) {
    const Locked locked;
    if (!FindBitmap(bitmap))
        return FALSE;
    // Refusing a selected bitmap keeps the handle in a space from outliving its bitmap. Otherwise
    // erase returns the number of entries removed, here 1, which serves as TRUE.
    return SpaceWithBitmap(bitmap) ? Fail(PMERR_BITMAP_IS_SELECTED) : bitmaps.erase(bitmap);
}

// Selects a bitmap into a space, or deselects with a handle of 0, and returns the handle selected
// before. All checks come before the first change, so a failed call leaves the space as it was.
HBITMAP GpiSetBitmap(HPS handle, HBITMAP bitmap) {
    const Locked locked;
    Space* space = FindSpace(handle);
    if (!space)
        return HBM_ERROR;
    if (bitmap && !FindBitmap(bitmap))
        return HBM_ERROR;
    if (space->window.lock())
        return Fail(PMERR_INV_FOR_THIS_DC_TYPE, HBM_ERROR);
    // A bitmap may be in one space at a time; selecting it again into the space that already has
    // it is allowed.
    if (Space* other = bitmap ? SpaceWithBitmap(bitmap) : nullptr; other && other != space)
        return Fail(PMERR_BITMAP_IS_SELECTED, HBM_ERROR);
    // A clip path set earlier does not carry over to the new selection.
    space->drawing.clipPath.reset();
    return std::exchange(space->bitmap, bitmap);
}

LONG GpiBitBlt(HPS target, HPS source, LONG count, const POINTL* from, LONG rop, ULONG options) {
    return WithSpace(target, [&](Space& space) -> LONG {
        if (options > BBO_IGNORE)
            return Fail(PMERR_INV_BITBLT_STYLE);
        if (rop < 0 || rop > 0xFF)
            return Fail(PMERR_INV_BITBLT_MIX);
        const bool withSource = UsesSource(rop);
        // Two points give the target. A third gives the lower left corner of the source at the
        // same size, and a fourth gives its opposite corner and so allows scaling.
        const LONG needed = withSource ? 3 : 2;
        POINTL points[4];
        if (count < needed || count > 4 || !ReadGuest(points, from, count * sizeof(POINTL)))
            return Fail(PMERR_INV_LENGTH_OR_COUNT);
        // The corners may come in any order. Sorting them means that swapped corners do not mirror
        // the picture.
        const RECTL to{std::min(points[0].x, points[1].x), std::min(points[0].y, points[1].y),
                       std::max(points[0].x, points[1].x), std::max(points[0].y, points[1].y)};
        if (IsEmpty(to))
            return GPI_OK;
        if (!withSource)
            return Blit(space, nullptr, false, to, to, rop);
        Space* other = FindSpace(source);
        if (!other)
            return GPI_ERROR;
        Picture* picture = TargetOf(*other);
        if (!picture)
            return GPI_ERROR;
        // Only a bitmap can be monochrome here; a space on a window has its source treated as
        // color.
        const Bitmap* bitmap = other->window.lock() ? nullptr : FindBitmap(other->bitmap);
        // With three points the source takes the size of the target: a target from 10, 10 to 30,
        // 20 and a source at 5, 5 read the area from 5, 5 to 25, 15.
        const RECTL fromArea =
            count == 4
                ? RECTL{std::min(points[2].x, points[3].x), std::min(points[2].y, points[3].y),
                        std::max(points[2].x, points[3].x), std::max(points[2].y, points[3].y)}
                : RECTL{points[2].x, points[2].y, points[2].x + to.xRight - to.xLeft,
                        points[2].y + to.yTop - to.yBottom};
        return Blit(space, picture, bitmap && bitmap->bitCount == 1, to, fromArea, rop);
    });
}

// The target is in world coordinates with both corners inside, the source in pels of the bitmap.
LONG GpiWCBitBlt(HPS target, HBITMAP source, LONG count, const POINTL* from, LONG rop,
                 ULONG options) {
    return WithSpace(target, [&](Space& space) -> LONG {
        if (options > BBO_IGNORE)
            return Fail(PMERR_INV_BITBLT_STYLE);
        if (rop < 0 || rop > 0xFF)
            return Fail(PMERR_INV_BITBLT_MIX);
        POINTL points[4];
        if (count != 4 || !ReadGuest(points, from, sizeof points))
            return Fail(PMERR_INV_LENGTH_OR_COUNT);
        Bitmap* bitmap = UsesSource(rop) ? FindBitmap(source) : nullptr;
        if (UsesSource(rop) && !bitmap)
            return GPI_ERROR;
        const POINTL a = Rounded(ToDevice(space, points[0]));
        const POINTL b = Rounded(ToDevice(space, points[1]));
        // Blit leaves out the right and top edges, so 1 is added to keep both corners inside:
        // corners at 10 and 19 give 10 to 20, ten pels. It also keeps the target from being empty
        // when both corners meet.
        const RECTL to{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) + 1,
                       std::max(a.y, b.y) + 1};
        const RECTL fromArea{std::min(points[2].x, points[3].x), std::min(points[2].y, points[3].y),
                             std::max(points[2].x, points[3].x),
                             std::max(points[2].y, points[3].y)};
        if (bitmap && IsEmpty(fromArea))
            return GPI_OK;
        return Blit(space, bitmap ? &bitmap->picture : nullptr, bitmap && bitmap->bitCount == 1, to,
                    bitmap ? fromArea : to, rop);
    });
}

// A width or height of 0 keeps the bitmap's own.
HBITMAP GpiLoadBitmap(HPS handle, HMODULE module, ULONG id, LONG width, LONG height) {
    const Locked locked;
    if (!FindSpace(handle))
        return NULLHANDLE;
    if (width < 0 || height < 0)
        return Fail(PMERR_INV_BITMAP_DIMENSION);
    std::optional<Resource> resource = LoadResource(module, RT_BITMAP, id);
    if (!resource)
        return Fail(PMERR_BITMAP_NOT_FOUND);
    std::vector<BYTE> bits;
    const std::optional<Format> format = ParseBitmapFile(*resource, bits);
    if (!format)
        return Fail(PMERR_INV_INFO_TABLE);
    Picture picture = FilledPicture(format->width, format->height, ColorOf(CLR_BLACK));
    ReadScans(picture, 0, format->height, bits, *format);
    // Each side is scaled on its own, so giving only a width changes the proportions. From 32 rows
    // to 16, row y takes row y * 32 / 16, every second one.
    if ((width && width != picture.width) || (height && height != picture.height)) {
        Picture scaled = FilledPicture(width ? width : picture.width,
                                       height ? height : picture.height, ColorOf(CLR_BLACK));
        for (int y = 0; y < scaled.height; ++y)
            for (int x = 0; x < scaled.width; ++x)
                RowOf(scaled, y)[x] = RowOf(
                    picture, y * picture.height / scaled.height)[x * picture.width / scaled.width];
        picture = std::move(scaled);
    }
    // The bitmap keeps the bit count of its file, although its pels are stored in full.
    return AddBitmap({std::move(picture), format->bitCount});
}

BOOL GpiQueryBitmapParameters(HBITMAP handle, BITMAPINFOHEADER* header) {
    const Locked locked;
    const Bitmap* bitmap = FindBitmap(handle);
    if (!bitmap)
        return FALSE;
    const BITMAPINFOHEADER result{OldHeaderSize, USHORT(bitmap->picture.width),
                                  USHORT(bitmap->picture.height), 1, bitmap->bitCount};
    return WriteGuest(header, result) || Fail(PMERR_INV_INFO_TABLE);
}

// The program says in cbFix how much of the header it wants.
BOOL GpiQueryBitmapInfoHeader(HBITMAP handle, BITMAPINFOHEADER2* header) {
    const Locked locked;
    const Bitmap* bitmap = FindBitmap(handle);
    if (!bitmap)
        return FALSE;
    ULONG size;
    if (!ReadGuest(&size, header, sizeof size))
        return Fail(PMERR_INV_INFO_TABLE);
    // The old layout is written by the other function, which takes Locked again while it is held
    // here.
    if (size == OldHeaderSize)
        return GpiQueryBitmapParameters(handle, reinterpret_cast<BITMAPINFOHEADER*>(header));
    if (size < SmallestNewHeader || size > sizeof(BITMAPINFOHEADER2))
        return Fail(PMERR_INV_INFO_TABLE);
    BITMAPINFOHEADER2 result{};
    result.cbFix = size;
    result.cx = bitmap->picture.width;
    result.cy = bitmap->picture.height;
    result.cPlanes = 1;
    result.cBitCount = bitmap->bitCount;
    // Just the bytes that the program asked for are written, so a short buffer is not overrun.
    // Fields past cBitCount are returned as 0.
    return WriteGuest(header, &result, size) || Fail(PMERR_INV_INFO_TABLE);
}

BOOL GpiQueryBitmapDimension(HBITMAP handle, SIZEL* size) {
    const Locked locked;
    const Bitmap* bitmap = FindBitmap(handle);
    return bitmap && (WriteGuest(size, bitmap->dimension) || Fail(PMERR_INV_INFO_TABLE));
}

// The dimension is merely stored with the bitmap for GpiQueryBitmapDimension; it neither resizes
// the picture nor affects the copying here.
BOOL GpiSetBitmapDimension(HBITMAP handle, const SIZEL* size) {
    const Locked locked;
    Bitmap* bitmap = FindBitmap(handle);
    return bitmap && (ReadGuest(size, bitmap->dimension) || Fail(PMERR_INV_INFO_TABLE));
}

LONG GpiSetBitmapBits(HPS handle, LONG firstScan, LONG scans, const BYTE* bits, PCVOID info) {
    return WithSpace(handle, [&](Space& space) -> LONG {
        Bitmap* bitmap = space.bitmap ? FindBitmap(space.bitmap) : nullptr;
        if (!bitmap)
            return Fail(PMERR_NO_BITMAP_SELECTED, GPI_ALTERROR);
        const std::optional<Format> format = ReadFormat(static_cast<const BYTE*>(info), true);
        if (!format)
            return Fail(PMERR_INV_INFO_TABLE, GPI_ALTERROR);
        if (firstScan < 0 || firstScan >= bitmap->picture.height)
            return Fail(PMERR_INV_SCAN_START, GPI_ALTERROR);
        if (scans < 0)
            return Fail(PMERR_INV_LENGTH_OR_COUNT, GPI_ALTERROR);
        // Scans past the top are dropped, and the result tells how many were used: in a bitmap of
        // 10 rows, 5 scans from row 8 become 2.
        scans = std::min(scans, LONG(bitmap->picture.height) - firstScan);
        std::vector<BYTE> data(size_t(RowBytes(format->width, format->bitCount)) * scans);
        if (!ReadGuest(data.data(), bits, data.size()))
            return Fail(PMERR_INV_LENGTH_OR_COUNT, GPI_ALTERROR);
        ReadScans(bitmap->picture, firstScan, scans, data, *format);
        // The new rows may hold any color, so the bitmap is brought back to black and white. Rows
        // that already were stay unchanged.
        if (bitmap->bitCount == 1)
            for (Pel& pel : bitmap->picture.pels)
                pel = Monochrome(pel);
        return scans;
    });
}

// Writes the bits in the format that the header asks for, and the colors of that format after it.
LONG GpiQueryBitmapBits(HPS handle, LONG firstScan, LONG scans, BYTE* bits, PVOID info) {
    return WithSpace(handle, [&](Space& space) -> LONG {
        Bitmap* bitmap = space.bitmap ? FindBitmap(space.bitmap) : nullptr;
        if (!bitmap)
            return Fail(PMERR_NO_BITMAP_SELECTED, GPI_ALTERROR);
        std::optional<Format> format;
        {
            // Only the size, planes and bit count of the program's header count.
            ULONG size;
            BITMAPINFOHEADER2 header{};
            if (!ReadGuest(&size, info, sizeof size) ||
                (size != OldHeaderSize && (size < SmallestNewHeader || size > sizeof header)) ||
                !ReadGuest(&header, info, size))
                return Fail(PMERR_INV_INFO_TABLE, GPI_ALTERROR);
            BITMAPINFOHEADER old;
            // The same leading bytes are viewed in the old layout too, because cBitCount lies at a
            // different offset there. Which view counts depends on the size.
            std::memcpy(&old, &header, sizeof old);
            const USHORT bitCount = size == OldHeaderSize ? old.cBitCount : header.cBitCount;
            if (!IsBitCount(bitCount))
                return Fail(PMERR_INV_INFO_TABLE, GPI_ALTERROR);
            format = Format{bitmap->picture.width,
                            bitmap->picture.height,
                            bitCount,
                            size,
                            size == OldHeaderSize,
                            bitCount == 24 ? std::vector<ULONG>{} : PaletteFor(bitCount)};
            if (format->isOld) {
                const BITMAPINFOHEADER result{size, USHORT(format->width), USHORT(format->height),
                                              1, bitCount};
                if (!WriteGuest(info, &result, size))
                    return Fail(PMERR_INV_INFO_TABLE, GPI_ALTERROR);
            } else {
                // Apart from the size and planes, the fields of a new header go back as the
                // program passed them.
                header.cx = format->width;
                header.cy = format->height;
                header.cPlanes = 1;
                if (!WriteGuest(info, &header, size))
                    return Fail(PMERR_INV_INFO_TABLE, GPI_ALTERROR);
            }
            const ULONG entry = format->isOld ? sizeof(RGB) : sizeof(RGB2);
            // The memory behind the header must have room for the whole palette: 2, 16 or 256
            // entries, or none for 24 bits. Bytes of an RGB2 past the three colors are written as
            // 0.
            std::vector<BYTE> table(format->colors.size() * entry);
            for (size_t index = 0; index < format->colors.size(); ++index) {
                const ULONG rgb = format->colors[index];
                table[index * entry] = BYTE(rgb);
                table[index * entry + 1] = BYTE(rgb >> 8);
                table[index * entry + 2] = BYTE(rgb >> 16);
            }
            if (!WriteGuest(static_cast<BYTE*>(info) + size, table.data(), table.size()))
                return Fail(PMERR_INV_INFO_TABLE, GPI_ALTERROR);
        }
        // The scans are checked after the header and colors are written, so a wrong starting scan
        // still leaves those filled in.
        if (firstScan < 0 || firstScan >= bitmap->picture.height)
            return Fail(PMERR_INV_SCAN_START, GPI_ALTERROR);
        if (scans < 0)
            return Fail(PMERR_INV_LENGTH_OR_COUNT, GPI_ALTERROR);
        scans = std::min(scans, LONG(bitmap->picture.height) - firstScan);
        const LONG rowBytes = RowBytes(format->width, format->bitCount);
        // Starts out as zeros, so the padding at the end of each row is 0.
        std::vector<BYTE> data(size_t(rowBytes) * scans);
        for (LONG scan = 0; scan < scans; ++scan) {
            const Pel* row = RowOf(bitmap->picture, firstScan + scan);
            for (LONG x = 0; x < format->width; ++x)
                PutPel(data.data() + size_t(scan) * rowBytes, x, *format, row[x]);
        }
        // With null `bits` the program gets just the header and the colors, and the result is
        // still the number of scans that would have been written.
        if (bits && !WriteGuest(bits, data.data(), data.size()))
            return Fail(PMERR_INV_LENGTH_OR_COUNT, GPI_ALTERROR);
        return scans;
    });
}

// Pairs of planes and bits a pel, the device's own first.
BOOL GpiQueryDeviceBitmapFormats(HPS handle, LONG count, LONG* formats) {
    return WithSpace(handle, [&](Space&) -> BOOL {
        constexpr LONG Formats[] = {1, 24, 1, 1, 1, 4, 1, 8};
        // `count` is in numbers, not pairs, so it must be even: 2 gives only the first pair, 1 and
        // 24, and 8 gives the whole list. The bit counts are the ones that IsBitCount accepts.
        if (count < 0 || count > LONG(std::size(Formats)) || count % 2)
            return Fail(PMERR_INV_LENGTH_OR_COUNT);
        return WriteGuest(formats, Formats, count * sizeof(LONG)) ||
               Fail(PMERR_INV_LENGTH_OR_COUNT);
    });
}
