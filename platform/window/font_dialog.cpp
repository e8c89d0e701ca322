// The standard dialog for choosing a font. There is one typeface, in any of the sizes that the
// program lists, or the usual ones.
#include <charconv>
#include <cmath>
#include <cstring>
#include <sstream>

#include "os2/pm_font_dialog.h"
#include "platform/core/guest_memory.h"
#include "platform/window/dialogs.h"
#include "platform/window/placement.h"
#include "platform/window/queues.h"

using namespace pm;

namespace {

// The two lists and the sample are looked up or told apart by these ids. Starting at 10 keeps them
// clear of DID_OK and DID_CANCEL, the ids of the buttons.
enum ControlId : ULONG { FamilyList = 10, SizeList, Sample };

constexpr int Width = 420;
constexpr int Height = 340;
constexpr int ListWidth = 180;
constexpr const char* UsualSizes = "8 9 10 11 12 14 16 18 20 24 36";
constexpr const char* UsualSample = "abcdABCD";
// At 96 pels and 72 points to the inch, 12 points make 16 pels.
constexpr double PelsPerPoint = 96 / 72.0;

class FontDialog {
public:
    FontDialog(Window& window, const std::string& sizeList, const std::string& sample, LONG wanted)
        : dialog(window) {
        std::istringstream list(sizeList);
        // Only the number at the start of a word counts, so "12pt" gives 12, while "abc", "0" and
        // "-3" add no size.
        for (std::string size; list >> size;)
            if (LONG points = 0;
                std::from_chars(size.data(), size.data() + size.size(), points).ec == std::errc() &&
                points > 0)
                sizes.push_back(points);
        // The list must hold a size, since Points reads one even if the user picks nothing.
        if (sizes.empty())
            sizes = {10};
        // A wanted size that is not listed leaves the first one chosen; of duplicates, the last is
        // taken.
        for (size_t index = 0; index < sizes.size(); ++index)
            if (sizes[index] == wanted)
                chosen = index;
        const int listTop = Margin + LineHeight;
        const int listHeight = Height - listTop - FieldHeight - 3 * Margin - 2 * LineHeight;
        Add(FamilyList, ViewKind::List, "~Name:", {Margin, listTop, ListWidth, listHeight});
        Add(SizeList, ViewKind::List,
            "~Size:", {Width - Margin - ListWidth, listTop, ListWidth, listHeight});
        CreateControl(dialog, Sample,
                      {ViewKind::Text,
                       {Margin, listTop + listHeight + Spacing, Width - 2 * Margin, 2 * LineHeight},
                       sample,
                       DT_VCENTER});
        AddButtons(dialog, {{DID_OK, "~OK"}, {DID_CANCEL, "~Cancel"}}, DID_OK);
        std::vector<std::string> names;
        for (const LONG size : sizes)
            names.push_back(std::to_string(size));
        // The lines can be set only once the controls exist. Those of the size list keep the order
        // of sizes, so Serve can use a line's number as an index.
        OnDesktop()->SetLines(FindChild(dialog, FamilyList)->handle, {FontName}, 0);
        OnDesktop()->SetLines(FindChild(dialog, SizeList)->handle, names, int(chosen));
    }

    void Serve(const Message& message) {
        // The cast turns a negative line number, such as -1 for no selection, into a huge one,
        // which fails the test and so cannot become the index.
        if (message.id == WM_CONTROL && SHORT1FROMMP(message.first) == SizeList &&
            ULONG(LONGFROMMP(message.second)) < sizes.size()) {
            chosen = LONGFROMMP(message.second);
            // The choice is stored before the dialog ends, so entering a line both picks it and
            // confirms it.
            if (SHORT2FROMMP(message.first) == LN_ENTER)
                Dismiss(dialog, DID_OK);
        } else {
            DefaultDialogProcedure(dialog, message);
        }
    }

    // In range because the constructor and Serve store only indexes below the size of the list.
    LONG Points() const { return sizes[chosen]; }

private:
    // The label lies one line above the control, y counting downwards here, and is created just
    // before it.
    void Add(ControlId id, ViewKind kind, const char* label, Box box) const {
        CreateControl(dialog, 0,
                      {ViewKind::Text,
                       {box.x, box.y - LineHeight, box.width, LineHeight},
                       label,
                       DT_MNEMONIC});
        CreateControl(dialog, id, {kind, box, {}, WS_TABSTOP | WS_GROUP});
    }

    Window& dialog;
    std::vector<LONG> sizes;
    size_t chosen = 0;
};

// A null or unreadable string gives the fallback. One that reads as empty is kept, and as a size
// list ends in the single size 10.
std::string TextAt(PCSZ text, const char* fallback) {
    std::string read;
    return text && ReadGuestString(text, read) ? read : fallback;
}

// What the dialog hands back: the face and the size, as the font's attributes and metrics.
void FillRequest(FONTDLG& request, LONG points) {
    // For 10 points this is 13.33, rounded to 13 pels. The nominal size is in tenths of a point,
    // here 100.
    const LONG pels = std::lround(points * PelsPerPoint);
    request.fxPointSize = points * FixedOne;
    request.sNominalPointSize = SHORT(points * 10);
    request.usWeight = request.usWidth = 5;
    request.lEmHeight = pels;
    request.lXHeight = pels / 2;
    request.lExternalLeading = 0;
    FATTRS& font = request.fAttrs;
    font.usRecordLength = sizeof font;
    // The cleared last byte ends the name, as strncpy adds no null when it fills its whole count.
    std::memset(font.szFacename, 0, sizeof font.szFacename);
    std::strncpy(font.szFacename, FontName, FACESIZE - 1);
    // 1.35 is the sum of Ascent and Descent in fonts.cpp; change them together, or lines spaced by
    // this field will not match the drawn text.
    font.lMaxBaselineExt = std::lround(pels * 1.35);
    font.lAveCharWidth = std::lround(pels * 0.55);
    font.fsFontUse = FATTR_FONTUSE_OUTLINE | FATTR_FONTUSE_TRANSFORMABLE;
}

} // namespace

HWND WinFontDlg(HWND, HWND owner, FONTDLG* given) {
    const Locked locked;
    if (!CurrentQueue())
        return Fail(PMERR_NO_MSG_QUEUE);
    FONTDLG request;
    // Work goes on in a local copy, and a structure of another size is refused, as its fields may
    // lie elsewhere.
    if (!ReadGuest(given, request) || request.cbSize != sizeof(FONTDLG))
        return Fail(PMERR_PARAMETER_OUT_OF_RANGE);
    const WindowPointer window =
        CreateDialog(owner, 0, CenteredOnScreen(Width, Height), TextAt(request.pszTitle, "Font"));
    // Only whole points are looked for: 12.5 becomes 12.
    FontDialog dialog(*window, TextAt(request.pszPtSizeList, UsualSizes),
                      TextAt(request.pszPreview, UsualSample), request.fxPointSize / FixedOne);
    // The procedure refers to the local dialog object, which stays alive until RunModal has
    // returned.
    window->procedure = [&dialog](Window&, const Message& message) {
        dialog.Serve(message);
        return nullptr;
    };
    request.lReturn = RunModal(*window);
    if (request.lReturn == DID_OK) {
        FillRequest(request, dialog.Points());
        if (request.pszFamilyname && request.usFamilyBufLen) {
            // A buffer of 5 gets four characters and the null. The test for zero above keeps the
            // subtraction from wrapping round.
            const std::string family = std::string(FontName).substr(0, request.usFamilyBufLen - 1);
            WriteGuest(request.pszFamilyname, family.c_str(), family.size() + 1);
        }
    }
    // The copy goes back after a cancel too, since lReturn tells the program how the dialog ended.
    return WriteGuest(given, request) ? TRUE : Fail(PMERR_PARAMETER_OUT_OF_RANGE);
}

// The font dialog does its own work before any procedure of the program sees a message.
MRESULT WinDefFontDlgProc(HWND dialog, ULONG message, MPARAM first, MPARAM second) {
    return WinDefDlgProc(dialog, message, first, second);
}
