// Dialog templates. A script measures y down from the top, as one reads; a template measures up.
#include <algorithm>

#include "os2/pm_styles.h"
#include "os2/pm_templates.h"
#include "toolchain/resources/templates.h"

namespace {

// Stands in an offset field when there is no such data.
constexpr USHORT Absent = 0xFFFF;
constexpr USHORT TemplateStatus = 1;
constexpr char ResourceIdMark = '\xFF';
constexpr ULONG BothScrollBars = MLS_VSCROLL | MLS_HSCROLL;

// What a keyword of the script stands for; AddControl adds visibility and grouping to the style.
struct ControlKind {
    std::string_view keyword;
    ControlClass controlClass;
    ULONG style;
};

// clang-format off
constexpr ControlKind ControlKinds[] = {
    {"TEXT",          ControlClass::Static,     SS_TEXT | DT_VCENTER},
    {"CENTERED",      ControlClass::Static,     SS_TEXT | DT_VCENTER | DT_CENTER},
    {"PICTURE",       ControlClass::Static,     SS_ICON},
    {"BUTTON",        ControlClass::Button,     WS_TABSTOP | BS_PUSHBUTTON},
    {"DEFAULTBUTTON", ControlClass::Button,     WS_TABSTOP | BS_PUSHBUTTON | BS_DEFAULT},
    {"CHECKBOX",      ControlClass::Button,     WS_TABSTOP | BS_AUTOCHECKBOX},
    {"RADIO",         ControlClass::Button,     WS_TABSTOP | BS_AUTORADIOBUTTON},
    {"ENTRYFIELD",    ControlClass::EntryField, WS_TABSTOP | ES_AUTOSCROLL | ES_MARGIN},
    {"SPINBUTTON",    ControlClass::SpinButton, WS_TABSTOP | SPBS_MASTER | SPBS_READONLY},
    {"MLE",           ControlClass::Mle,        WS_TABSTOP | MLS_BORDER | BothScrollBars},
    {"LISTBOX",       ControlClass::ListBox,    WS_TABSTOP},
    {"COMBOBOX",      ControlClass::ComboBox,   WS_TABSTOP},
    {"SCROLLBAR",     ControlClass::ScrollBar,  SBS_VERT},
    {"USERCONTROL",   ControlClass::Frame,      WS_TABSTOP}, // of the class that its text names
};
// clang-format on

struct Item {
    // The strings stay apart from the fields until CompileDialog knows their offsets.
    DLGTITEM fields;
    Bytes text;
    Bytes className = {}; // of a class that the program registers
};

// For a predefined class offClassName holds the number of the class and cchClassName stays 0.
// CompileDialog replaces both for an item that has a className.
Item MakeItem(ControlClass controlClass, ULONG style, USHORT id, const Bytes& text) {
    DLGTITEM fields{};
    fields.offClassName = USHORT(controlClass);
    fields.cchText = text.size();
    fields.flStyle = style;
    fields.id = id;
    fields.offPresParams = fields.offCtlData = Absent;
    return {fields, text};
}

// The arguments are id, x, y, width, height and text. The text may be left out, but a picture
// needs its resource id there. Id 258 becomes the bytes FF 02 01.
Bytes ControlText(const Statement& control) {
    constexpr size_t Index = 5;
    if (control.keyword != "PICTURE")
        return control.arguments.size() > Index ? control.Text(Index) : Bytes();
    Bytes reference(1, ResourceIdMark);
    Append<USHORT>(reference, control.Word(Index));
    return reference;
}

// The first item is the frame.
void AddControl(std::vector<Item>& items, const Statement& control, bool startsGroup) {
    const auto kind = std::ranges::find(ControlKinds, control.keyword, &ControlKind::keyword);
    if (kind == std::end(ControlKinds))
        control.Refuse();
    const ULONG style = WS_VISIBLE | kind->style | (startsGroup ? WS_GROUP : 0);
    Item item = MakeItem(kind->controlClass, style, control.Word(0), ControlText(control));
    // The text argument names the class here, so the control itself starts without a text.
    if (control.keyword == "USERCONTROL") {
        item.className = item.text;
        item.text.clear();
        item.fields.cchText = 0;
    }

    const DLGTITEM& frame = items.front().fields;
    DLGTITEM& fields = item.fields;
    fields.cx = control.Word(3);
    fields.cy = control.Word(4);
    fields.x = control.Word(1);
    // Needs cy to be set already. In a dialog 100 high, a control 20 high at 10 from the top gets
    // 100 - 10 - 20 = 70. A negative result means that it reaches below the bottom edge.
    fields.y = frame.cy - control.Word(2) - fields.cy;
    if (fields.y < 0 || fields.x + fields.cx > frame.cx)
        control.Refuse("lies outside its dialog");
    // The frame is among the items, so a control cannot have the dialog's own id either.
    if (std::ranges::any_of(items, [&](const Item& other) { return other.fields.id == fields.id; }))
        control.Refuse("has an id that is already in use");
    // This may move the items in memory, so the reference to the frame must not be used after it.
    items.push_back(item);
}

std::vector<Item> ListItems(const Statement& dialog) {
    std::vector items{MakeItem(ControlClass::Frame, FS_DLGBORDER, dialog.Word(0), dialog.Text(3))};
    items.front().fields.cx = dialog.Word(1);
    items.front().fields.cy = dialog.Word(2);
    for (const Statement& statement : dialog.body) {
        if (statement.keyword != "GROUP")
            AddControl(items, statement, true);
        // GROUP makes no item of its own. Only its first member starts a group, while a control
        // outside of one always does, which also ends the group before it.
        for (const Statement& member : statement.body)
            AddControl(items, member, &member == &statement.body.front());
    }
    items.front().fields.cChildren = items.size() - 1;
    return items;
}

} // namespace

// The template is a header, the table of items and then their data. Offsets count from the start
// of the template, and the number of items fixes where the data begins before any string is
// placed.
Bytes CompileDialog(const Statement& dialog) {
    constexpr USHORT ItemsOffset = offsetof(DLGTEMPLATE, adlgti);
    std::vector<Item> items = ListItems(dialog);
    const size_t dataOffset = ItemsOffset + items.size() * sizeof(DLGTITEM);

    Bytes table, data;
    // The frame's creation flags are the first thing in the data, so their offset is that of the
    // data itself. They must be appended before any text.
    items.front().fields.offCtlData = dataOffset;
    Append<ULONG>(data, FCF_TITLEBAR | FCF_SYSMENU);
    for (Item& item : items) {
        // Taken before the text is appended. The zero behind the text is not part of cchText.
        item.fields.offText = dataOffset + data.size();
        data += item.text + '\0';
        if (!item.className.empty()) {
            item.fields.cchClassName = item.className.size();
            item.fields.offClassName = dataOffset + data.size();
            data += item.className + '\0';
        }
        Append<DLGTITEM>(table, item.fields);
    }

    const size_t size = dataOffset + data.size();
    // The offsets have 16 bits as well and lie below the size, so this one check at the end covers
    // them too.
    if (size != USHORT(size))
        dialog.Refuse("is too large");
    const DLGTEMPLATE header{
        USHORT(size), 0, ResourceCodePage, ItemsOffset, TemplateStatus, Absent, 0, {}};
    return Head(header, ItemsOffset) + table + data;
}
