// Presentation spaces. They draw into pictures in memory, which the desktop then shows.
#pragma once

#include <map>
#include <optional>

#include "os2/gpi_text.h"
#include "platform/window/drawing.h"
#include "platform/window/windows.h"

namespace pm {

struct TextStyle {
    LONG font = LCID_DEFAULT;
    GRADIENTL angle = {1, 0};
    POINTL shear = {0, 1};
    SIZEF box = {TextSize * FixedOne, TextSize* FixedOne};
};

struct Space {
    // It draws on the client of a window, or else on the selected bitmap.
    std::weak_ptr<Window> window;
    HBITMAP bitmap = NULLHANDLE;

    std::optional<RECTL> clip; // between WinBeginPaint and WinEndPaint
    LONG color = CLR_BLACK;
    std::map<LONG, FATTRS> fonts;
    TextStyle text;
    std::map<char, Glyph> glyphs;  // in the present style
    Transform glyphTransform = {}; // that of the glyphs
    Drawing drawing;
};

struct SavedState {
    Drawing drawing;
    LONG color;
    TextStyle text;
};

struct Device {
    std::weak_ptr<Window> window; // a memory device has none
    LONG type;
    HPS space = NULLHANDLE;  // associated with it
    std::string orders = {}; // that a metafile device has recorded
    Picture unseen = {};     // where a metafile device draws, to keep positions and bounds
};

struct Bitmap {
    Picture picture;
    USHORT bitCount;
    SIZEL dimension = {}; // in tenths of a millimetre, as the program set it
};

// Each sets the thread's last error when there is none.
Device* FindDevice(HDC handle);
Bitmap* FindBitmap(HBITMAP handle);
LHANDLE NewHandle();

// Both set the thread's last error when there is none. What is drawn through a window's target is
// shown when the window system next looks, so TargetOf marks the window as changed.
Space* FindSpace(HPS handle);
Space* SpaceWithBitmap(HBITMAP bitmap);
bool AnySpace(const std::function<bool(const Space&)>& condition);
Picture* TargetOf(const Space& space);

// A space of the window system's own, for WinGetPS and WinBeginPaint without a space.
HPS CreateSpaceFor(Window& window);
void DestroySpace(HPS handle);

// The part of `area` that the space may draw on.
RECTL Clipped(const Space& space, const Picture& target, RECTL area);

Pel ColorOf(LONG index);
Picture FilledPicture(int width, int height, Pel color);

inline RECTL Whole(const Picture& picture) {
    return {0, 0, picture.width, picture.height};
}

inline bool IsEmpty(const RECTL& area) {
    return area.xLeft >= area.xRight || area.yBottom >= area.yTop;
}

inline Pel* RowOf(Picture& picture, LONG y) {
    return picture.pels.data() + (picture.height - 1 - y) * picture.width;
}

inline void Blend(Pel& pel, Pel ink, BYTE coverage) {
    const auto mix = [coverage](BYTE under, BYTE over) {
        return BYTE(under + (over - under) * coverage / 255);
    };
    if (coverage)
        pel = {mix(pel.red, ink.red), mix(pel.green, ink.green), mix(pel.blue, ink.blue),
               pel.alpha};
}

// Runs the body of an entry under the lock. An unknown handle makes the result 0.
template <class Body>
auto WithSpace(HPS handle, Body body) {
    const Locked locked;
    Space* space = FindSpace(handle);
    return space ? body(*space) : decltype(body(*space)){};
}

} // namespace pm
