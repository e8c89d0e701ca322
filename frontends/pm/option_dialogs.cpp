#include "frontends/pm/option_dialogs.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "common/trace_options.h"
#include "frontends/common/size_ranges.h"
#include "frontends/pm/dialogs.h"
#include "frontends/pm/help.h"
#include "os2/lib/format_string.h"

namespace {

constexpr ULONG AllBits = ~ULONG(0);
constexpr ULONG KB = 1024;
constexpr ULONG MB = KB * KB;
constexpr size_t TitleSize = 64;

struct Unit {
    PCSZ name;
    ULONG multiplier;
    ULONG minimum; // which is also the step
    ULONG maximum;
};

constexpr ULONG DivideRoundingUp(ULONG value, ULONG divisor) {
    return value / divisor + (value % divisor != 0);
}

constexpr Unit UnitOf(SizeRange range, PCSZ name, ULONG multiplier) {
    return {name, multiplier, DivideRoundingUp(range.minimum, multiplier),
            ULONG(range.maximum / multiplier)};
}

struct OptionDialog {
    int menuItem, id, okButton;
    Option option;
    PCSZ subject; // for messages
    PFNWP procedure;

    ULONG flag = AllBits; // the bits of the option that the dialog edits
    const ApiGroupTable* groups = nullptr;
    std::span<const Unit> units = {};
};

// While a dialog is open.
struct Edit : OptionDialog {
    ULONG stored = 0;
    ULONG working = 0; // in the current unit
    size_t unit = 0;

    ULONG Multiplier() const { return units.empty() ? 1 : units[unit].multiplier; }
    ULONG Value() const { return working * Multiplier(); }
    ULONG Default() const { return TraceOptions().*option.field; }
};

// What all of them do

// Makes the controls show the working value, and returns the one that is to have the focus.
using ShowValue = int (*)(HWND dialog, Edit& edit);

// In the order of their ids.
enum class Button { Ok, Cancel, Clear, Default, Undo, Help };

Button ButtonOf(const Edit& edit, int id) {
    const int place = (id - edit.okButton) / IdStep;
    return Button(place >= int(Button::Clear) && !edit.groups ? place + 1 : place);
}

int StartFrom(HWND dialog, Edit& edit, ULONG value, ShowValue show) {
    edit.unit = 0;
    edit.working = value / edit.Multiplier();
    return show(dialog, edit);
}

void Accept(HWND dialog, const Edit& edit) {
    if (edit.groups && !(edit.working & edit.groups->AllGroups()))
        return ReportMessageBox(MB_ERROR, "No %s API groups selected", edit.groups->library);

    TraceOptions options;
    options.*edit.option.field = edit.Value();
    const bool isWrapping = edit.option.field == WrappingOption.field;
    if (edit.Value() != edit.stored && !(WriteOption(edit.option, options) &&
                                         (!isWrapping || WriteOption(WrappingHighOption, options))))
        ReportPmFatalError("Unable to store %s", edit.subject);
    WinDismissDlg(dialog, DID_OK);
}

void Cancel(HWND dialog, const Edit& edit) {
    const bool monitoring = edit.id == ApiCountDialog || edit.id == FileLengthDialog;
    const std::string question = Formatted("%s has changed for this attribute, cancel?",
                                           monitoring ? "Value" : "Customization");
    char title[TitleSize];
    WinQueryWindowText(dialog, sizeof title, title);
    if (edit.Value() == edit.stored || AskYesNo(title, question.c_str()))
        WinDismissDlg(dialog, DID_CANCEL);
}

void PressButton(HWND dialog, Edit& edit, int id, ShowValue show) {
    switch (ButtonOf(edit, id)) {
    case Button::Ok:
        return Accept(dialog, edit);
    case Button::Cancel:
        return Cancel(dialog, edit);
    case Button::Clear:
        StartFrom(dialog, edit, 0, show);
        return;
    case Button::Default:
        StartFrom(dialog, edit, (edit.stored & ~edit.flag) | (edit.Default() & edit.flag), show);
        return;
    case Button::Undo:
        StartFrom(dialog, edit, edit.stored, show);
        return;
    case Button::Help:
        return DisplayHelp(edit.id + OptionPanel);
    }
}

MRESULT OptionDlgProc(HWND dialog, ULONG message, MPARAM first, MPARAM second, ShowValue show) {
    if (message == WM_INITDLG) {
        KeepDialogData(dialog, second, "customization");
        CenterDialog(dialog);
        Edit& edit = DialogData<Edit>(dialog);
        return FocusControl(dialog, StartFrom(dialog, edit, edit.stored, show));
    }
    if (message != WM_COMMAND && message != WM_CLOSE)
        return WinDefDlgProc(dialog, message, first, second);

    Edit& edit = DialogData<Edit>(dialog);
    PressButton(dialog, edit, PressedButton(message, first, edit.okButton + IdStep), show);
    return nullptr;
}

// A flag, or the level: each radio button stands for one value of the bits.

struct Choice {
    int radio;
    ULONG bits;
};

std::vector<Choice> ChoicesOf(const Edit& edit) {
    if (edit.id != LevelDialog)
        return {{edit.id + EnableRadio, edit.flag}, {edit.id + DisableRadio, 0}};
    const int first = LevelDialog + FirstLevelRadio;
    return {{first, CallLevel}, {first + 1, ParameterLevel}, {first + 2, ContentsLevel}};
}

int ShowChoice(HWND dialog, Edit& edit) {
    int selected = edit.okButton;
    for (const Choice& choice : ChoicesOf(edit)) {
        if ((edit.working & edit.flag) == choice.bits)
            selected = choice.radio;
        SetCheck(dialog, choice.radio, selected == choice.radio);
    }
    return selected;
}

MRESULT FlagDlgProc(HWND dialog, ULONG message, MPARAM first, MPARAM second) {
    if (const int radio = NotifyingControl(message, first, BN_CLICKED)) {
        Edit& edit = DialogData<Edit>(dialog);
        for (const Choice& choice : ChoicesOf(edit)) {
            if (choice.radio == radio)
                edit.working = (edit.working & ~edit.flag) | choice.bits;
        }
    }
    return OptionDlgProc(dialog, message, first, second, ShowChoice);
}

// API groups: the check boxes are in the order of the names, which is not that of the bits.

int BoxOf(const Edit& edit, size_t bit) {
    const auto names = edit.groups->names;
    const auto precedes = [&](PCSZ name) { return std::strcmp(name, names[bit]) < 0; };
    return edit.id + FirstGroupBox + IdStep * std::ranges::count_if(names, precedes);
}

void LabelGroups(HWND dialog, const Edit& edit) {
    MakeTextBlack(dialog, edit.id + GroupsHeading);
    for (size_t bit = 0; bit < edit.groups->names.size(); ++bit)
        SetControlText(dialog, BoxOf(edit, bit), edit.groups->names[bit]);
}

int ShowGroups(HWND dialog, Edit& edit) {
    for (size_t bit = 0; bit < edit.groups->names.size(); ++bit)
        SetCheck(dialog, BoxOf(edit, bit), edit.working >> bit & 1);
    return edit.id + FirstGroupBox;
}

void TakeGroup(HWND dialog, Edit& edit, int box) {
    for (size_t bit = 0; bit < edit.groups->names.size(); ++bit) {
        if (BoxOf(edit, bit) == box)
            edit.working = (edit.working & ~(1ul << bit)) | ULONG(IsChecked(dialog, box)) << bit;
    }
}

MRESULT GroupDlgProc(HWND dialog, ULONG message, MPARAM first, MPARAM second) {
    if (message == WM_INITDLG)
        LabelGroups(dialog, *static_cast<Edit*>(second));
    else if (const int box = NotifyingControl(message, first, BN_CLICKED))
        TakeGroup(dialog, DialogData<Edit>(dialog), box);
    return OptionDlgProc(dialog, message, first, second, ShowGroups);
}

// A size, or none: the dialog does the counting, and the spin buttons only show the result.

void LabelUnits(HWND dialog, const Edit& edit) {
    if (edit.units.size() == 1)
        return MakeTextBlack(dialog, edit.id + UnitControl);
    std::vector<PCSZ> names;
    for (const Unit& unit : edit.units)
        names.push_back(unit.name);
    WinSendDlgItemMsg(dialog, edit.id + UnitControl, SPBM_SETARRAY, names.data(),
                      MPFROMLONG(names.size()));
}

void ShowInSpins(HWND dialog, const Edit& edit, ULONG value) {
    const Unit& unit = edit.units[edit.unit];
    WinSendDlgItemMsg(dialog, edit.id + ValueSpin, SPBM_SETLIMITS,
                      MPFROMLONG(unit.maximum + unit.minimum), MPFROMLONG(unit.minimum));
    WinSendDlgItemMsg(dialog, edit.id + ValueSpin, SPBM_SETCURRENTVALUE, MPFROMLONG(value),
                      nullptr);
    if (edit.units.size() > 1)
        WinSendDlgItemMsg(dialog, edit.id + UnitControl, SPBM_SETCURRENTVALUE,
                          MPFROMLONG(edit.unit), nullptr);
}

void EnableSpins(HWND dialog, const Edit& edit, bool enabled) {
    EnableControl(dialog, edit.id + ValueSpin, enabled);
    EnableControl(dialog, edit.id + UnitControl, enabled);
}

int ShowSize(HWND dialog, Edit& edit) {
    const bool hasValue = edit.working != 0;
    SetCheck(dialog, edit.id + ZeroRadio, !hasValue);
    SetCheck(dialog, edit.id + ValueRadio, hasValue);
    EnableSpins(dialog, edit, hasValue);
    ShowInSpins(dialog, edit, hasValue ? edit.working : edit.Default() / edit.Multiplier());
    return edit.id + (hasValue ? ValueRadio : ZeroRadio);
}

void ChooseValueOrNone(HWND dialog, Edit& edit, bool hasValue) {
    edit.working = 0;
    if (hasValue)
        WinSendDlgItemMsg(dialog, edit.id + ValueSpin, SPBM_QUERYVALUE, &edit.working,
                          MPFROM2SHORT(0, SPBQ_DONOTUPDATE));
    EnableSpins(dialog, edit, hasValue);
}

// A value that is not a multiple of the step stops at the limit before it wraps.
ULONG NextValue(ULONG value, const Unit& unit, bool up) {
    const ULONG step = unit.minimum;
    if (up)
        return value < unit.maximum ? std::min(value + step, unit.maximum) : unit.minimum;
    return value > unit.minimum ? std::max(value - step, unit.minimum) : unit.maximum;
}

void Spin(HWND dialog, Edit& edit, int spin, bool up) {
    if (spin == edit.id + ValueSpin) {
        edit.working = NextValue(edit.working, edit.units[edit.unit], up);
    } else {
        const ULONG value = edit.Value();
        edit.unit = (edit.unit + (up ? 1 : edit.units.size() - 1)) % edit.units.size();
        edit.working = DivideRoundingUp(value, edit.Multiplier());
    }
    ShowInSpins(dialog, edit, edit.working);
}

MRESULT SizeDlgProc(HWND dialog, ULONG message, MPARAM first, MPARAM second) {
    if (message == WM_INITDLG) {
        LabelUnits(dialog, *static_cast<Edit*>(second));
    } else if (const int radio = NotifyingControl(message, first, BN_CLICKED)) {
        Edit& edit = DialogData<Edit>(dialog);
        ChooseValueOrNone(dialog, edit, radio == edit.id + ValueRadio);
    } else if (const int spin = NotifyingControl(message, first, SPBN_UPARROW)) {
        Spin(dialog, DialogData<Edit>(dialog), spin, true);
    } else if (const int spin = NotifyingControl(message, first, SPBN_DOWNARROW)) {
        Spin(dialog, DialogData<Edit>(dialog), spin, false);
    }
    return OptionDlgProc(dialog, message, first, second, ShowSize);
}

constexpr SizeRange LengthIntervals{4 * KB, 64 * MB};

// What the dialog counts in 32 bits. A longer length is set with VARNOK -F.
constexpr SizeRange DialogWrappingLengths{WrappingLengths.minimum, 64 * MB};
constexpr SizeRange CountIntervals{25, 1000000};

// clang-format off
constexpr Unit BufferUnits[]     = {UnitOf(BufferLengths, "bytes", 1),
                                    UnitOf(BufferLengths, "KB", KB)};
constexpr Unit WrappingUnits[]   = {UnitOf(DialogWrappingLengths, "bytes", 1),
                                    UnitOf(DialogWrappingLengths, "KB", KB),
                                    UnitOf(DialogWrappingLengths, "MB", MB)};
constexpr Unit FileLengthUnits[] = {UnitOf(LengthIntervals, "KB", KB),
                                    UnitOf(LengthIntervals, "MB", MB)};
constexpr Unit ApiCountUnits[]   = {UnitOf(CountIntervals, "APIs", 1)};

constexpr OptionDialog OptionDialogs[] = {
    {BufferLengthItem, BufferLengthDialog, BufferLengthOk, BufferLengthOption,
     "buffer length customization option", SizeDlgProc, AllBits, nullptr, BufferUnits},
    {WrappingItem, WrappingDialog, WrappingOk, WrappingOption,
     "file wrapping customization option", SizeDlgProc, AllBits, nullptr, WrappingUnits},
    {ApiCountItem, ApiCountDialog, ApiCountOk, ApiCountOption,
     "API monitoring value", SizeDlgProc, AllBits, nullptr, ApiCountUnits},
    {FileLengthItem, FileLengthDialog, FileLengthOk, FileLengthOption,
     "file length monitoring value", SizeDlgProc, AllBits, nullptr, FileLengthUnits},

    {TracingControlItem, TracingControlDialog, TracingControlOk, TraceFlagsOption,
     "tracing control customization option", FlagDlgProc, TracingControl},
    {EbcdicItem, EbcdicDialog, EbcdicOk, TraceFlagsOption,
     "EBCDIC translation customization option", FlagDlgProc, EbcdicTranslation},
    {InterceptionItem, InterceptionDialog, InterceptionOk, TraceFlagsOption,
     "API interception customization option", FlagDlgProc, ApiInterception},
    {TimeStampingItem, TimeStampingDialog, TimeStampingOk, TraceFlagsOption,
     "time stamping customization option", FlagDlgProc, TimeStamping},
    {LevelItem, LevelDialog, LevelOk, LevelOption,
     "logging level customization option", FlagDlgProc},

    {DosGroupsItem, DosGroupsDialog, DosGroupsOk, DosGroupsOption,
     "DOSCALLS APIs customization option", GroupDlgProc, AllBits, &DosApiGroupTable},
    {GpiGroupsItem, GpiGroupsDialog, GpiGroupsOk, GpiGroupsOption,
     "PMGPI APIs customization option", GroupDlgProc, AllBits, &GpiApiGroupTable},
    {WinGroupsItem, WinGroupsDialog, WinGroupsOk, WinGroupsOption,
     "PMWIN APIs customization option", GroupDlgProc, AllBits, &WinApiGroupTable},
};
// clang-format on

static_assert(std::ranges::all_of(OptionDialogs,
                                  [](const OptionDialog& row) {
                                      const int boxes =
                                          (row.okButton - row.id - FirstGroupBox) / IdStep;
                                      return !row.groups || boxes == std::ssize(row.groups->names);
                                  }),
              "a template has one check box for each group");

} // namespace

void EditOption(int menuItem) {
    const auto row = std::ranges::find(OptionDialogs, menuItem, &OptionDialog::menuItem);
    if (row == std::end(OptionDialogs))
        return;
    TraceOptions options;
    const bool isWrapping = row->option.field == WrappingOption.field;
    if (!ReadOption(row->option, options) ||
        (isWrapping && !ReadOption(WrappingHighOption, options)))
        ReportPmFatalError("Unable to retrieve %s", row->subject);
    // A length past 4 GB, which the dialog cannot count, shows as the largest that 32 bits hold,
    // and stays unless it is changed.
    const ULONG stored =
        isWrapping && options.fileWrappingLengthHigh != 0 ? ~ULONG(0) : options.*row->option.field;
    Edit edit{*row, stored};
    RunModalDialog(row->id, row->procedure, &edit);
}
