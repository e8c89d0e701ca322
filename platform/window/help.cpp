/*
 * Shows a program's help file in a window with an index, a heading and a text. HelpInstance loads
 * the help table and the panels, then becomes the procedure of its window, which from then on owns
 * them. A request for context help goes from the ids of a window and an item through the table to
 * a panel id, then to an index in the panels, which Open puts on screen.
 */
#include "platform/window/help.h"

#include <algorithm>
#include <map>

#include "os2/pm_help.h"
#include "platform/core/address_space.h"
#include "platform/window/dialogs.h"
#include "platform/window/help_file.h"
#include "platform/window/placement.h"
#include "platform/window/queues.h"
#include "platform/window/resources.h"

namespace pm {
namespace {

enum ControlId : ULONG { IndexList = 10, TitleText, PanelText };

constexpr int Width = 860;
constexpr int Height = 520;
constexpr int IndexWidth = 270;

// Load adds this panel after those of the file, so a panel 0 in the file is found first.
constexpr ULONG UsingHelpId = 0;
constexpr char UsingHelpText[] =
    "Press F1 for help on the menu item or the control that you are on, or choose the Help button "
    "of a dialog.\n\n"
    "The index on the left lists every topic. This window can stay open while you work.\n\n"
    "Tab\tMove between the index and the text\n"
    "Up, Down\tChoose a topic, or scroll the text\n"
    "Esc\tClose this window";

// A message whose parameters are the ids of a window and of its item.
constexpr ULONG ContextHelp = WM_USER;

// The general panel serves the items that have none of their own.
struct WindowHelp {
    USHORT generalPanel;
    std::map<USHORT, USHORT> itemPanels;
};

// Read as a whole from the resource, so it must be packed and keep this order. The window id comes
// before it and is read separately.
struct OS2_PACKED StoredHelpEntry {
    USHORT subtable;
    USHORT separator;
    USHORT generalPanel;
};

// A subtable that can't be loaded gives an empty map, so each item falls back to the general
// panel.
std::map<USHORT, USHORT> ReadSubtable(HMODULE module, USHORT id) {
    std::map<USHORT, USHORT> panels;
    if (std::optional<Resource> table = LoadResource(module, RT_HELPSUBTABLE, id)) {
        // The first number is the entry size in 16-bit units. At least 2 are needed for the item
        // and its panel, and a smaller size would make the subtraction below wrap around. A size
        // of 3 means 6 bytes, of which the last 2 are skipped.
        const size_t entrySize = std::max<size_t>(table->Read<USHORT>(), 2) * sizeof(USHORT);
        // An item of zero ends the table and is not stored, which ShowForFrame relies on.
        while (const USHORT item = table->Read<USHORT>()) {
            panels[item] = table->Read<USHORT>();
            table->position += entrySize - 2 * sizeof(USHORT);
        }
    }
    return panels;
}

struct HelpInstance {
    std::vector<HelpPanel> panels;
    std::map<USHORT, WindowHelp> table;

    ULONG Load(const HELPINIT& init) {
        // The XOR takes the resource marker off a table given by id, leaving a number that fits in
        // 16 bits. If more is left, no table is loaded and the call ends with an error.
        const ULONG tableId = AddressOf(init.phtHelpTable) ^ HelpTableIsResource;
        std::optional<Resource> stored;
        if (tableId == USHORT(tableId))
            stored = LoadResource(init.hmodHelpTableModule, RT_HELPTABLE, tableId);
        if (!stored)
            return HMERR_HELPTABLE_UNDEFINE;
        while (const USHORT window = stored->Read<USHORT>()) {
            const auto entry = stored->Read<StoredHelpEntry>();
            table[window] = {entry.generalPanel,
                             ReadSubtable(init.hmodHelpTableModule, entry.subtable)};
        }

        // The lock is let go while the file is read. No window holds this instance yet, so other
        // threads can't reach it.
        const Unlocked unlocked;
        const auto read = ReadHelpFile(TextOrNothing(init.pszHelpLibraryName));
        if (!read)
            return HMERR_OPEN_LIB_FILE;
        panels = *read;
        panels.push_back({{UsingHelpId}, "Using help", UsingHelpText});
        return 0;
    }

    MRESULT operator()(Window& window, const Message& message) const {
        switch (message.id) {
        case HM_DISPLAY_HELP:
            return Show(window, LONGFROMMP(message.first));
        case HM_HELP_INDEX:
            return Open(window, 0, IndexList);
        case HM_EXT_HELP:
        case HM_KEYS_HELP:
            return ShowForFrame(window, message.id);
        case ContextHelp:
            return ShowForItem(window, LONGFROMMP(message.first), LONGFROMMP(message.second));
        case WM_CONTROL:
            // The row chosen in the index is also the index of the panel, as Open lists the titles
            // in panel order.
            Fill(window, LONGFROMMP(message.second));
            return nullptr;
        default:
            return DefaultDialogProcedure(window, message);
        }
    }

    MRESULT ShowForFrame(Window& window, ULONG request) const {
        const WindowPointer frame = FirstWindowWhere(
            [&](const Window& other) { return other.helpInstance == window.handle; });
        if (!frame)
            return MPFROMLONG(HMERR_CONTENT_NOT_FOUND);
        // No item has the id 0, so this leads to the general panel of the frame.
        if (request == HM_EXT_HELP)
            return ShowForItem(window, frame->id, 0);
        // A frame that answers zero gets the panel with UsingHelpId.
        return Show(window, LONGFROMMP(Send(*frame, {HM_QUERY_KEYS_HELP})));
    }

    MRESULT ShowForItem(Window& window, USHORT frame, USHORT item) const {
        if (!table.contains(frame))
            return MPFROMLONG(HMERR_CONTENT_NOT_FOUND);
        const WindowHelp& help = table.at(frame);
        return Show(window,
                    help.itemPanels.contains(item) ? help.itemPanels.at(item) : help.generalPanel);
    }

    MRESULT Show(Window& window, ULONG id) const {
        // A panel can have several ids, and the first panel that lists the wanted one is taken.
        const auto found = std::ranges::find_if(
            panels, [&](const HelpPanel& panel) { return std::ranges::count(panel.ids, id) > 0; });
        if (found == panels.end() || window.destroyed)
            return MPFROMLONG(HMERR_CONTENT_NOT_FOUND);
        return Open(window, found - panels.begin(), PanelText);
    }

    // The index has to be a valid panel. The controls are those that CreateHelpWindow made, and
    // the focus goes to the index or the text depending on the request.
    MRESULT Open(Window& window, size_t index, ControlId focus) const {
        std::vector<std::string> titles;
        for (const HelpPanel& panel : panels)
            titles.push_back(panel.title);
        OnDesktop()->SetLines(FindChild(window, IndexList)->handle, titles, index);
        Fill(window, index);
        ShowWindow(window);
        OnDesktop()->Focus(FindChild(window, focus)->handle);
        return nullptr;
    }

    void Fill(Window& window, size_t index) const {
        // Also catches a selection of -1, which turns into a very large unsigned number.
        if (index >= panels.size())
            return;
        OnDesktop()->SetText(FindChild(window, TitleText)->handle, panels[index].title);
        OnDesktop()->SetText(FindChild(window, PanelText)->handle, panels[index].text);
    }
};

WindowPointer CreateHelpWindow(const std::string& title) {
    const WindowPointer window =
        CreateDialog(NULLHANDLE, 0, CenteredOnScreen(Width, Height), title);
    window->neverBlocked = true;
    // Leaves room below for the row of buttons, with a margin above and under it.
    const int bottom = Height - FieldHeight - 2 * Margin;
    // The three margins are those left of the index, between the index and the text, and at the
    // right edge.
    const Box heading{IndexWidth + 2 * Margin, Margin, Width - IndexWidth - 3 * Margin,
                      FieldHeight};
    const Box text{heading.x, Margin + FieldHeight, heading.width, bottom - Margin - FieldHeight};
    CreateControl(*window, IndexList,
                  {ViewKind::List, {Margin, Margin, IndexWidth, bottom - Margin}, {}, WS_TABSTOP});
    CreateControl(*window, TitleText, {ViewKind::Heading, heading});
    CreateControl(*window, PanelText, {ViewKind::TextArea, text, {}, WS_TABSTOP | MLS_WORDWRAP});
    AddButtons(*window, {{DID_CANCEL, "~Close"}}, DID_CANCEL);
    return window;
}

} // namespace

// A dialog with no instance of its own uses its owner's.
void ShowContextHelp(Window& window, ULONG item) {
    WindowPointer holder = window.shared_from_this();
    while (holder && !holder->helpInstance)
        holder = holder->owner ? FindWindow(holder->owner) : nullptr;
    // The id sent is that of the window asked about, even when an owner's instance answers, so the
    // help table needs an entry for the dialog itself. Without an instance nothing happens.
    if (const WindowPointer instance = holder ? FindWindow(holder->helpInstance) : nullptr)
        Send(*instance, {ContextHelp, MPFROMLONG(window.id), MPFROMLONG(item)});
}

} // namespace pm

using namespace pm;

HWND WinCreateHelpInstance(HAB, HELPINIT* init) {
    const Locked locked;
    if (!CurrentQueue())
        return Fail(PMERR_NO_MSG_QUEUE);
    HELPINIT given;
    if (!ReadGuest(init, given))
        return Fail(PMERR_PARAMETER_OUT_OF_RANGE);
    HelpInstance instance;
    // The result goes back into the program's structure on success too, where it is 0, and before
    // any window is made.
    given.ulReturnCode = instance.Load(given);
    if (!WriteGuestField(init, offsetof(HELPINIT, ulReturnCode), given.ulReturnCode))
        return Fail(PMERR_PARAMETER_OUT_OF_RANGE);
    if (given.ulReturnCode)
        return NULLHANDLE;
    const WindowPointer window = CreateHelpWindow(TextOrNothing(given.pszHelpWindowTitle));
    // Moves the loaded panels and table into the window, which answers help messages from here on.
    window->procedure = std::move(instance);
    return window->handle;
}

BOOL WinDestroyHelpInstance(HWND instance) {
    return WinDestroyWindow(instance);
}

BOOL WinAssociateHelpInstance(HWND instance, HWND handle) {
    return WithWindow(handle, [&](Window& window) {
        // A null instance removes the association; a handle that names no window is refused.
        if (instance && !FindWindow(instance))
            return FALSE;
        // Kept on the top-level window, so a handle of any child sets it for the whole frame.
        TopLevelOf(window).helpInstance = instance;
        return TRUE;
    });
}

// The instance that the window's frame, or failing that an owner, is associated with.
HWND WinQueryHelpInstance(HWND handle) {
    return WithWindow(handle, [](Window& window) -> HWND {
        WindowPointer holder = TopLevelOf(window).shared_from_this();
        while (holder && !holder->helpInstance)
            holder = holder->owner ? FindWindow(holder->owner) : nullptr;
        return holder ? holder->helpInstance : NULLHANDLE;
    });
}
