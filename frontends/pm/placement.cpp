#include "frontends/pm/placement.h"

#include <charconv>
#include <cstring>
#include <optional>

#include "common/version.h"
#include "frontends/pm/menu.h"
#include "frontends/pm/messages.h"
#include "os2/profile.h"

namespace {

constexpr char PositionKey[] = "Window position";
constexpr char SizeKey[] = "Window size";
constexpr size_t PairTextSize = 32;

constexpr char OffDesktop[] =
    "Unable to restore main window position (window origin not on desktop)";

struct Placement {
    LONG x, y, cx, cy;
};

bool ReadPair(PCSZ key, LONG& first, LONG& second) {
    char text[PairTextSize] = {};
    PrfQueryProfileString(HINI_USERPROFILE, ApplicationName, key, nullptr, text, sizeof text);
    const char* const end = text + strnlen(text, sizeof text);
    const auto [comma, error] = std::from_chars(text, end, first);
    return error == std::errc() && comma != end && *comma == ',' &&
           std::from_chars(comma + 1, end, second).ec == std::errc();
}

bool WritePair(PCSZ key, LONG first, LONG second) {
    char text[PairTextSize];
    Format(text, sizeof text, "%ld,%ld", first, second);
    return PrfWriteProfileString(HINI_USERPROFILE, ApplicationName, key, text);
}

std::optional<Placement> ReadSavedPlacement() {
    Placement saved{};
    if (!ReadPair(PositionKey, saved.x, saved.y) || !ReadPair(SizeKey, saved.cx, saved.cy))
        return {};
    return saved;
}

// So that the title bar can be reached.
bool IsOnDesktop(const Placement& place) {
    return place.x < program.screen.cx && LONGLONG(place.y) + place.cy <= program.screen.cy;
}

bool Place(const Placement& place) {
    return WinSetWindowPos(program.frame, HWND_TOP, place.x, place.y, place.cx, place.cy,
                           SWP_SHOW | SWP_MOVE | SWP_SIZE);
}

std::optional<SIZEL> MeasureBars(const SWP& frame) {
    RECTL client, menu;
    if (!WinQueryWindowRect(program.client, &client) || !WinQueryWindowRect(program.menu, &menu))
        return {};

    // The action bar may have wrapped to several lines; one of them stays.
    SIZEL size{2 * WinQuerySysValue(HWND_DESKTOP, SV_CXBORDER),
               frame.cy - (client.yTop - client.yBottom) - 1 - (menu.yTop - menu.yBottom) +
                   WinQuerySysValue(HWND_DESKTOP, SV_CYMENU)};
    for (const int item :
         {EnableMenu, CustomizeMenu, ControlMenu, SummarizeMenu, OptionsMenu, HelpMenu}) {
        RECTL area;
        if (!WinSendMsg(program.menu, MM_QUERYITEMRECT, MPFROM2SHORT(item, FALSE), &area))
            return {};
        size.cx += area.xRight - area.xLeft + 1;
    }
    return size;
}

} // namespace

void ShowMainWindow() {
    if (const std::optional<Placement> saved = ReadSavedPlacement()) {
        if (IsOnDesktop(*saved) && Place(*saved))
            return;
        ReportMessageBox(MB_WARNING, "%s, shell position used", OffDesktop);
    }
    WinShowWindow(program.frame, TRUE);
}

void SaveWindowPosition() {
    SWP frame;
    if (!WinQueryWindowPos(program.frame, &frame))
        ReportMessageBox(MB_WARNING, "Unable to obtain main window position, position not saved");
    else if (!WritePair(PositionKey, frame.x, frame.y) || !WritePair(SizeKey, frame.cx, frame.cy))
        ReportPmFatalError("Unable to store main window position");
}

void RestoreWindowPosition() {
    const std::optional<Placement> saved = ReadSavedPlacement();
    if (!saved)
        ReportMessageBox(MB_WARNING,
                         "Unable to retrieve saved window position, position not restored");
    else if (!IsOnDesktop(*saved))
        ReportMessageBox(MB_WARNING, "%s", OffDesktop);
    else
        Place(*saved);
}

void ShrinkToBars(int item) {
    SWP frame;
    const auto size = WinQueryWindowPos(program.frame, &frame) ? MeasureBars(frame) : std::nullopt;
    if (!size)
        return ReportMessageBox(
            MB_WARNING,
            "Unable to calculate title/action bar only window size, position not changed");

    Placement place{(program.screen.cx - size->cx) / 2, 0, size->cx, size->cy};
    if (item == BarsAtTopItem) {
        place.y = program.screen.cy - place.cy;
    } else if (item == BarsInPlaceItem) {
        place.x = frame.x;
        place.y = frame.y + frame.cy - place.cy;
    }
    if (!Place(place))
        ReportMessageBox(
            MB_WARNING,
            "Unable to set title/action bar only window position, position not changed");
}
