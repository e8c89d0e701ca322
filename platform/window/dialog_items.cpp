// The texts and numbers of a dialog's items, its units, and the alarm that it sounds.
#include <charconv>
#include <cstring>

#include "os2/system.h"
#include "platform/core/guest_memory.h"
#include "platform/window/dialogs.h"

namespace {

constexpr int DialogUnit = 2; // pels, both ways, as templates are read
constexpr ULONG LongestNumber = 8;

struct Tone {
    ULONG frequency;
    ULONG milliseconds;
};

// The system's frequencies and lengths for a warning, a note and an error.
constexpr Tone Tones[] = {{1760, 40}, {1320, 80}, {880, 120}};

} // namespace

BOOL WinSetDlgItemText(HWND dialog, ULONG id, PCSZ text) {
    // Whether the dialog has such an item is not tested here: the result is whatever
    // WinSetWindowText returns for the handle found.
    return WinSetWindowText(WinWindowFromID(dialog, id), text);
}

ULONG WinQueryDlgItemText(HWND dialog, ULONG id, LONG size, PSZ buffer) {
    return WinQueryWindowText(WinWindowFromID(dialog, id), size, buffer);
}

LONG WinQueryDlgItemTextLength(HWND dialog, ULONG id) {
    return WinQueryWindowTextLength(WinWindowFromID(dialog, id));
}

BOOL WinSetDlgItemShort(HWND dialog, ULONG id, USHORT value, BOOL isSigned) {
    // The same bits read either way: 65535 becomes "-1" when signed and "65535" when not.
    const std::string text = isSigned ? std::to_string(SHORT(value)) : std::to_string(value);
    const HWND item = WinWindowFromID(dialog, id);
    if (!item)
        return FALSE;
    const pm::Locked locked;
    // The handle was found before the lock was held, so it is looked up again under it, in case
    // the window has gone meanwhile.
    const pm::WindowPointer window = pm::FindWindow(item);
    if (!window)
        return FALSE;
    pm::OnDesktop()->SetText(item, text);
    return TRUE;
}

// False, with the result left alone, when the text is no number that fits.
BOOL WinQueryDlgItemShort(HWND dialog, ULONG id, SHORT* result, BOOL isSigned) {
    char text[LongestNumber + 2] = {};
    const HWND item = WinWindowFromID(dialog, id);
    if (!item)
        return FALSE;
    std::string taken;
    {
        const pm::Locked locked;
        if (!pm::FindWindow(item))
            return FALSE;
        taken = pm::OnDesktop()->Text(item);
    }
    // At most nine characters are copied, so the tenth stays zero and ends the string for strlen.
    taken.copy(text, LongestNumber + 1);
    const char* start = text;
    // from_chars skips no leading blanks itself and would report an error at one.
    while (*start == ' ')
        ++start;
    long value = 0;
    const auto [end, error] = std::from_chars(start, text + std::strlen(text), value);
    // 40000 fits only when unsigned, -1 only when signed.
    const bool fits = isSigned ? value >= -32768 && value <= 32767 : value >= 0 && value <= 65535;
    if (error != std::errc() || end == start || !fits)
        return FALSE;
    // An unsigned value above 32767 keeps its bits but is stored as negative: 40000 goes out as
    // -25536.
    return WriteGuest(result, SHORT(value)) || pm::Fail(PMERR_PARAMETER_OUT_OF_RANGE);
}

// The dialog need only exist; its place and size play no part. Points are converted in place, so a
// failure midway leaves the earlier ones converted.
BOOL WinMapDlgPoints(HWND dialog, POINTL* points, ULONG count, BOOL toWindow) {
    {
        const pm::Locked locked;
        if (!pm::FindWindow(dialog))
            return FALSE;
    }
    for (ULONG index = 0; index < count; ++index) {
        POINTL point;
        if (!ReadGuest(points + index, point))
            return pm::Fail(PMERR_PARAMETER_OUT_OF_RANGE);
        // Division drops the remainder towards zero: 7 pels give 3 units, which map back to 6.
        point = toWindow ? POINTL{point.x * DialogUnit, point.y * DialogUnit}
                         : POINTL{point.x / DialogUnit, point.y / DialogUnit};
        if (!WriteGuest(points + index, point))
            return pm::Fail(PMERR_PARAMETER_OUT_OF_RANGE);
    }
    return TRUE;
}

BOOL WinAlarm(HWND, ULONG style) {
    // The style indexes Tones, so this test must come first; style 1 sounds 1320 for 80
    // milliseconds.
    if (style >= std::size(Tones))
        return pm::Fail(PMERR_PARAMETER_OUT_OF_RANGE);
    return DosBeep(Tones[style].frequency, Tones[style].milliseconds) == NO_ERROR;
}
