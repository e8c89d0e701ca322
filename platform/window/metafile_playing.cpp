// Playing a metafile hands its drawing orders to the same entries that a program calls, so that
// it draws what those calls draw.
#include <algorithm>
#include <functional>

#include "os2/gpi_drawing.h"
#include "os2/gpi_metafiles.h"
#include "os2/gpi_text.h"
#include "platform/core/address_space.h"
#include "platform/core/guest_memory.h"
#include "platform/window/metafile_orders.h"
#include "platform/window/metafiles.h"

using namespace pm;

namespace {

POINTL PointAt(const std::string& data, size_t at) {
    return {LongAt(data, at), LongAt(data, at + 4)};
}

// The entries read what they are given as a program's memory, which the layer's stack is and its
// heap is not: points and text go to them from the stack, a piece at a time.
constexpr size_t PieceSize = 256;

size_t PointCount(const std::string& data, size_t from) {
    return data.size() > from ? (data.size() - from) / sizeof(POINTL) : 0;
}

// Hands the points of the order from `from` on to `draw`, a piece at a time; a polyline that goes
// on from where the last piece ended draws the same as one call would.
LONG DrawPoints(const std::string& data, size_t from,
                const std::function<LONG(LONG, const POINTL*)>& draw) {
    const size_t count = PointCount(data, from);
    for (size_t first = 0; first < count; first += PieceSize) {
        POINTL piece[PieceSize];
        const size_t size = std::min(PieceSize, count - first);
        for (size_t index = 0; index < size; ++index)
            piece[index] = PointAt(data, from + (first + index) * sizeof(POINTL));
        if (draw(LONG(size), piece) == GPI_ERROR)
            return GPI_ERROR;
    }
    return GPI_OK;
}

// A run of points drawn from the order's first point, or from the current position.
LONG DrawRun(HPS space, bool given, const std::string& data,
             LONG (*draw)(HPS, LONG, const POINTL*)) {
    if (given) {
        const POINTL start = PointAt(data, 0);
        if (PointCount(data, 0) == 0 || !GpiMove(space, &start))
            return GPI_ERROR;
    }
    return DrawPoints(data, given ? sizeof(POINTL) : 0,
                      [&](LONG count, const POINTL* points) { return draw(space, count, points); });
}

// The string goes on from where its last piece ended.
LONG DrawString(HPS space, const std::string& text) {
    for (size_t first = 0; first < text.size(); first += PieceSize) {
        CHAR piece[PieceSize];
        const size_t size = std::min(PieceSize, text.size() - first);
        std::copy_n(text.data() + first, size, piece);
        if (GpiCharString(space, LONG(size), piece) == GPI_ERROR)
            return GPI_ERROR;
    }
    return GPI_OK;
}

// The multiplier of a full arc: a whole FIXED, or a whole number and its fraction in a byte each.
FIXED MultiplierAt(const std::string& data, size_t at) {
    const size_t left = data.size() > at ? data.size() - at : 0;
    if (left >= 4)
        return LongAt(data, at);
    if (left == 0)
        return FixedOne;
    return FIXED(BYTE(data[at])) << 16 | (left > 1 ? FIXED(BYTE(data[at + 1])) << 8 : 0);
}

// The one-byte color order keeps 0 for the default.
LONG ColorOfByte(BYTE value) {
    return value == 0 ? CLR_DEFAULT : LONG(value);
}

// Box flags: 0x40 fills the box, 0x20 draws its outline.
LONG BoxControl(BYTE flags) {
    const LONG control = (flags & 0x40 ? DRO_FILL : 0) | (flags & 0x20 ? DRO_OUTLINE : 0);
    return control ? control : DRO_OUTLINE;
}

enum class Played { Drawn, Failed, Unknown };

// An image comes as its size, then a row an order, then its end.
struct Image {
    SIZEL size;
    std::string rows;
};

// The bits go to GpiImage in memory of the program's, since they may be more than a stack holds.
LONG DrawImage(HPS space, const Image& image) {
    const SIZEL size = image.size;
    void* bits = AllocateMemory(std::max<ULONG>(image.rows.size(), 1));
    if (!bits)
        return GPI_ERROR;
    std::copy(image.rows.begin(), image.rows.end(), static_cast<char*>(bits));
    const LONG result =
        GpiImage(space, 0, &size, LONG(image.rows.size()), static_cast<const BYTE*>(bits));
    FreeMemory(bits);
    return result;
}

// Hands one order to the entry that draws it. The set orders whose code has 0x40 added push the
// attribute first, as GpiSetAttrMode(AM_PRESERVE) has the entries do.
Played PlayOrder(HPS space, const Order& order, std::optional<Image>& image) {
    const std::string& data = order.data;
    const BYTE value = data.empty() ? 0 : BYTE(data[0]);
    const auto done = [](LONG result) {
        return result != GPI_ERROR ? Played::Drawn : Played::Failed;
    };
    const auto set = [&](BOOL result) { return done(result); };
    const bool push = order.code >= 0x40 && order.code < 0x80;
    if (order.code < 0x80 && !GpiSetAttrMode(space, push ? AM_PRESERVE : AM_NOPRESERVE))
        return Played::Failed;
    const bool given = order.code >= 0xC0; // at a given position, not the current one
    switch (order.code) {
    case 0x00: // no operation
    case 0x01: // comment
    case 0x04: // segment characteristics
    case 0x3E: // end of the prolog
    case 0x70: // begin segment
    case 0x71: // end segment
        return Played::Drawn;
    case 0x0A:
    case 0x4A:
        return set(GpiSetColor(space, ColorOfByte(value)));
    case 0x26:
    case 0x66:
        return set(GpiSetColor(space, ShortAt(data, 0)));
    case 0x0C:
    case 0x4C:
        return set(GpiSetMix(space, value));
    case 0x0D:
    case 0x4D:
        return set(GpiSetBackMix(space, value));
    case 0x18:
    case 0x58:
        return set(GpiSetLineType(space, value));
    case 0x19:
    case 0x59:
        return set(GpiSetLineWidth(space, value ? FIXED(value) * FixedOne : FixedOne));
    case 0x28:
        return set(GpiSetPattern(space, value));
    case 0x29:
        return set(GpiSetMarker(space, value));
    case 0x38:
        return set(GpiSetCharSet(space, value));
    case 0x3F:
        return set(GpiPop(space, 1));
    case 0x21: {
        const POINTL at = PointAt(data, 0);
        return set(GpiMove(space, &at));
    }
    case 0x22: {
        const ARCPARAMS arc = {LongAt(data, 0), LongAt(data, 4), LongAt(data, 8), LongAt(data, 12)};
        return set(GpiSetArcParams(space, &arc));
    }
    case 0x33: {
        const SIZEF box = {LongAt(data, 0) * FixedOne, LongAt(data, 4) * FixedOne};
        return set(GpiSetCharBox(space, &box));
    }
    case 0x34: {
        const GRADIENTL angle = {LongAt(data, 0), LongAt(data, 4)};
        return set(GpiSetCharAngle(space, &angle));
    }
    case 0x35: {
        const POINTL shear = PointAt(data, 0);
        return set(GpiSetCharShear(space, &shear));
    }
    case 0x68:
        return set(GpiBeginArea(space, (value & 0x40 ? BA_BOUNDARY : BA_NOBOUNDARY) |
                                           (value & 0x20 ? BA_WINDING : 0)));
    case 0x60:
        return done(GpiEndArea(space));
    case 0xD1:
    case 0x91: {
        const size_t at = given ? sizeof(POINTL) : 0;
        const POINTL start = PointAt(data, 0);
        if (data.size() < at + 6 || data[at] != 0 || (given && !GpiMove(space, &start)))
            return Played::Failed;
        image = Image{{USHORT(ShortAt(data, at + 2)), USHORT(ShortAt(data, at + 4))}, {}};
        return Played::Drawn;
    }
    case 0x92:
        if (!image)
            return Played::Failed;
        image->rows += data;
        return Played::Drawn;
    case 0x93: {
        if (!image)
            return Played::Failed;
        const LONG result = DrawImage(space, *image);
        image.reset();
        return done(result);
    }
    case 0x39:
        return set(GpiSetCharMode(space, value));
    case 0x3A:
        return set(GpiSetCharDirection(space, value));
    case 0xD0:
        return set(GpiBeginPath(space, LongAt(data, 2)));
    case 0x7F:
        return set(GpiEndPath(space));
    case 0x7D:
        return set(GpiCloseFigure(space));
    case 0xD7:
        return done(
            GpiFillPath(space, LongAt(data, 2), value & 0x40 ? FPATH_WINDING : FPATH_ALTERNATE));
    case 0xD4:
        return done(GpiOutlinePath(space, LongAt(data, 2), 0));
    case 0xC0:
    case 0x80: {
        const size_t at = given ? 2 + sizeof(POINTL) : 2;
        const POINTL corner = PointAt(data, at);
        const POINTL start = PointAt(data, 2);
        if (given && !GpiMove(space, &start))
            return Played::Failed;
        return done(
            GpiBox(space, BoxControl(value), &corner, LongAt(data, at + 8), LongAt(data, at + 12)));
    }
    case 0xC1:
    case 0x81:
        return done(DrawRun(space, given, data, GpiPolyLine));
    case 0xC5:
    case 0x85:
        return done(DrawRun(space, given, data, GpiPolyFillet));
    case 0xE5:
    case 0xA5:
        return done(DrawRun(space, given, data, GpiPolySpline));
    case 0xC2:
    case 0x82: {
        if (PointCount(data, 0) == 0) {
            POINTL at;
            return GpiQueryCurrentPosition(space, &at) ? done(GpiMarker(space, &at))
                                                       : Played::Failed;
        }
        return done(DrawPoints(data, 0, [&](LONG count, const POINTL* points) {
            return GpiPolyMarker(space, count, points);
        }));
    }
    case 0xC3:
    case 0x83: {
        const size_t at = given ? sizeof(POINTL) : 0;
        const POINTL start = PointAt(data, 0);
        if (data.size() < at || (given && !GpiMove(space, &start)))
            return Played::Failed;
        return done(DrawString(space, data.substr(at)));
    }
    case 0xC7:
    case 0x87: {
        const size_t at = given ? sizeof(POINTL) : 0;
        const POINTL start = PointAt(data, 0);
        if (given && !GpiMove(space, &start))
            return Played::Failed;
        return done(GpiFullArc(space, DRO_OUTLINE, MultiplierAt(data, at)));
    }
    case 0xE3:
    case 0xA3: {
        const size_t at = given ? sizeof(POINTL) : 0;
        const POINTL start = PointAt(data, 0);
        if (given && !GpiMove(space, &start))
            return Played::Failed;
        const POINTL center = PointAt(data, at);
        return done(GpiPartialArc(space, &center, LongAt(data, at + 8), LongAt(data, at + 12),
                                  LongAt(data, at + 16)));
    }
    default:
        return Played::Unknown;
    }
}

struct PlayOptions {
    LONG loadType = LT_DEFAULT;
    LONG reset = RES_DEFAULT;
    LONG suppress = SUP_DEFAULT;
};

// Only the options that change what is drawn here are kept; the others choose among ways of
// retaining segments and objects, which a micro space does not do.
std::optional<PlayOptions> ReadOptions(LONG count, const LONG* given) {
    LONG values[PMF_DEFAULTS + 1] = {};
    if (count < 0 ||
        !ReadGuest(values, given, ULONG(std::min<LONG>(count, std::size(values))) * sizeof(LONG))) {
        Fail(PMERR_INV_LENGTH_OR_COUNT);
        return std::nullopt;
    }
    const PlayOptions options = {values[PMF_LOADTYPE], values[PMF_RESET], values[PMF_SUPPRESS]};
    if (options.reset < RES_DEFAULT || options.reset > RES_RESET) {
        Fail(PMERR_INV_RESET_OPTIONS);
        return std::nullopt;
    }
    const bool valid =
        (options.loadType == LT_DEFAULT || options.loadType == LT_NOMODIFY ||
         options.loadType == LT_ORIGINALVIEW) &&
        options.suppress >= SUP_DEFAULT && options.suppress <= SUP_SUPPRESS &&
        values[PMF_RESOLVE] >= RS_DEFAULT && values[PMF_RESOLVE] <= RS_NODISCARD &&
        values[PMF_COLORTABLES] >= CTAB_DEFAULT && values[PMF_COLORTABLES] <= CTAB_REPLACEPALETTE &&
        values[PMF_COLORREALIZABLE] >= CREA_DEFAULT &&
        values[PMF_COLORREALIZABLE] <= CREA_NOREALIZE && values[PMF_DEFAULTS] >= DDEF_DEFAULT &&
        values[PMF_DEFAULTS] <= DDEF_LOADDISC;
    if (!valid) {
        Fail(PMERR_INV_PLAY_METAFILE_OPTION);
        return std::nullopt;
    }
    return options;
}

} // namespace

// The orders are drawn without the lock, since each takes it through its entry.
LONG GpiPlayMetaFile(HPS space, HMF handle, LONG count, const LONG* given, LONG*, LONG, PSZ) {
    std::string bytes;
    {
        const Locked locked;
        if (!FindSpace(space))
            return GPI_ERROR;
        std::optional<std::string> found = BytesOfMetafile(handle);
        if (!found)
            return GPI_ERROR;
        bytes = std::move(*found);
    }
    const std::optional<PlayOptions> options = ReadOptions(count, given);
    if (!options)
        return GPI_ERROR;
    const std::optional<std::vector<Order>> orders = OrdersOf(bytes);
    if (!orders)
        return Fail(PMERR_INV_METAFILE, GPI_ERROR);
    if (options->reset == RES_RESET && !GpiResetPS(space, GRES_ALL))
        return GPI_ERROR;
    if (options->suppress == SUP_SUPPRESS)
        return GPI_OK;
    const LONG mode = GpiQueryAttrMode(space);
    bool unknown = false;
    Played played = Played::Drawn;
    std::optional<Image> image;
    for (const Order& order : *orders) {
        played = PlayOrder(space, order, image);
        if (played == Played::Failed)
            break;
        unknown |= played == Played::Unknown;
    }
    GpiSetAttrMode(space, mode);
    if (played == Played::Failed)
        return GPI_ERROR;
    // What it could draw is drawn; the order that it could not is an error all the same.
    return unknown ? Fail(PMERR_INV_MICROPS_ORDER, GPI_ERROR) : GPI_OK;
}
