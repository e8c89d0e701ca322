/*
 * Builds FLTK menus from the system's menu items, runs them and reports what the user picks. The
 * tree of items is flattened into one array that FLTK reads in place, with a parallel list that
 * owns the label texts. Opening a menu runs a nested loop until it closes, and the widgets may be
 * destroyed during it, so trackers are asked before anything is touched afterwards. Two flags link
 * the parts of that loop: drawing notes whether the highlighted item is a submenu, and the key
 * preview uses this to replace keys.
 */
#include "platform/window/fltk/menu_bar.h"

#include <memory>
#include <string>

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include "os2/pm_menus.h"
#include "platform/window/fltk/text.h"
#include "platform/window/fltk/theme.h"

namespace {

// The label of a dropped item starts with one of these marks.
constexpr Fl_Labeltype ItemLabel = FL_FREE_LABELTYPE;
constexpr char Checked = '*';
constexpr char Unchecked = ' ';
constexpr char Submenu = '>';

constexpr int Gutter = 22;
constexpr int ItemHeight = 20;

// How Fl_Menu_Bar spaces its items.
constexpr int BarIndent = 6;
constexpr int BarPadding = 16;

bool wantsHelp;
bool isOnSubmenu; // FLTK tells only by the color in which it has an item drawn

void DrawItem(const Fl_Label* label, int x, int y, int width, int height, Fl_Align) {
    if (label->color == FL_WHITE)
        isOnSubmenu = label->value[0] == Submenu;
    if (label->value[0] == Checked)
        DrawMark("✔", TextSize, {x, y, Gutter - 2, height}, label->color);
    // A tab parts the item's text from its key, which is set off to the right.
    fl_font(FL_HELVETICA, TextSize);
    // "*Copy\tCtrl+C" draws the check mark in the gutter, "Copy" after it, and "Ctrl+C" ending one
    // gutter before the right edge.
    const std::string text = label->value + 1;
    const size_t tab = text.find('\t');
    DrawLabel(text.substr(0, tab).c_str(), {x + Gutter, y, width - Gutter, height}, FL_ALIGN_LEFT,
              label->color);
    if (tab != std::string::npos)
        DrawLabel(text.substr(tab + 1).c_str(), {x + Gutter, y, width - 2 * Gutter, height},
                  FL_ALIGN_RIGHT, label->color);
}

// Must agree with DrawItem. If "Copy" is 30 wide and "Ctrl+C" 40, the width is 30 + 22 + 40 + 44 =
// 136: the text ends at 52 and the key starts at 74, a gutter apart.
void MeasureItem(const Fl_Label* label, int& width, int& height) {
    fl_font(FL_HELVETICA, TextSize);
    const std::string text = label->value + 1;
    const size_t tab = text.find('\t');
    width = int(fl_width(text.substr(0, tab).c_str())) + Gutter;
    if (tab != std::string::npos)
        width += int(fl_width(text.substr(tab + 1).c_str())) + 2 * Gutter;
    height = ItemHeight;
}

} // namespace

MenuBar::MenuBar(const View& model, Box bounds) : Viewing(model, bounds) {
    Fl::set_labeltype(ItemLabel, DrawItem, MeasureItem);
    box(FL_FLAT_BOX);
    down_box(FL_FLAT_BOX);
    selection_color(AccentColor);
}

// Appends a menu and, right after each submenu's title, the items of that submenu. An entry
// without a label ends each level, as FLTK expects.
void MenuBar::Add(const std::vector<MenuItem>& items, bool inBar) {
    size_t previous = entries.size();
    for (const MenuItem& item : items) {
        if (item.style & MIS_SEPARATOR) {
            // A separator becomes a line under the item before it; a leading one is dropped. After
            // a submenu, `previous` still means its title, not its last item.
            if (previous < entries.size())
                entries[previous].flags |= FL_MENU_DIVIDER;
            continue;
        }
        previous = entries.size();
        // The entry keeps a pointer to this text. A deque does not move its strings as it grows,
        // whereas a vector would move the characters of short ones.
        labels.push_back(std::string(inBar ? 0 : 1, Unchecked) + ToLabel(item.text, true));
        Fl_Menu_Item& entry = entries.emplace_back();
        entry.label(inBar ? FL_NORMAL_LABEL : ItemLabel, labels.back().c_str());
        entry.argument(item.id);
        entry.flags = item.style & MIS_SUBMENU ? FL_SUBMENU : 0;
        // Comes after the flags and the label type are set, since it reads both and adds to the
        // flags.
        SetAttributes(item.id, item.attributes);
        if (item.style & MIS_SUBMENU)
            Add(item.items, false);
    }
    entries.emplace_back();
    labels.emplace_back();
}

void MenuBar::SetItems(const std::vector<MenuItem>& items) {
    Add(items, true);
    // FLTK uses the array itself, so it is handed over only when it has stopped growing.
    menu(entries.data());
}

// The entries change in place, since their menu may be open.
void MenuBar::SetAttributes(USHORT id, USHORT attributes) {
    for (size_t index = 0; index < entries.size(); ++index) {
        Fl_Menu_Item& entry = entries[index];
        // The entries that end a menu have the argument 0, so without the test of the label an id
        // of 0 would match them.
        if (!entry.label() || entry.argument() != id)
            continue;
        attributes& MIA_DISABLED ? entry.deactivate() : entry.activate();
        // The entry's label points at this same text, so changing its first character changes the
        // mark. Titles in the bar have no mark, and would lose a letter.
        if (entry.labeltype() == ItemLabel)
            labels[index][0] = entry.submenu()            ? Submenu
                               : attributes & MIA_CHECKED ? Checked
                                                          : Unchecked;
    }
    redraw();
}

// Finds titles in the bar only, since next() steps over submenus; other ids give an empty box.
// With titles 30 and 40 wide, the first is at 6 and 46 wide, the second at 52 and 56 wide.
Box MenuBar::Where(USHORT id) const {
    int left = BarIndent;
    for (const Fl_Menu_Item* entry = menu(); entry && entry->label(); entry = entry->next()) {
        const int width = entry->measure(nullptr, this) + BarPadding;
        if (entry->argument() == id)
            return {left, 0, width, h()};
        left += width;
    }
    return {};
}

void MenuBar::Open(const Fl_Menu_Item* first) {
    // The frame may be destroyed while the menu is open.
    Fl_Widget_Tracker bar(this);
    // Both may be left over from the menu that was open last.
    wantsHelp = isOnSubmenu = false;
    const Fl_Menu_Item* picked = menu()->pulldown(x(), y(), w(), h(), first, this, nullptr, 1);
    // `picked` points into the bar's own entries, so the bar must be known to exist first. A
    // submenu's title counts only when help is asked for.
    if (bar.exists() && picked && (wantsHelp || !picked->submenu()))
        Report(view, wantsHelp ? Gesture::Help : Gesture::Pick, picked->argument());
}

void MenuBar::PopUp(Fl_Window& window, int x, int y) {
    struct Request {
        Fl_Widget_Tracker menu;
        Fl_Widget_Tracker window;
        int x, y;
    };
    Fl::add_timeout(
        0,
        [](void* data) {
            // Frees the request on every way out. Its trackers give null for a widget that was
            // destroyed before the timeout ran.
            const std::unique_ptr<Request> request(static_cast<Request*>(data));
            auto* bar = static_cast<MenuBar*>(request->menu.widget());
            auto* top = static_cast<Fl_Window*>(request->window.widget());
            if (!bar || !top || !bar->menu())
                return;
            // FLTK finds the point from the window that the menu lies in, which it joins while
            // open.
            bar->hide();
            top->add(bar);
            const Fl_Menu_Item* picked =
                bar->menu()->pulldown(request->x, request->y, 0, 0, nullptr, bar, nullptr, 0);
            if (!request->menu.exists())
                return;
            // Taken out again so that the window does not delete the menu along with its children.
            if (request->window.exists())
                top->remove(bar);
            if (picked && !picked->submenu())
                Report(bar->view, Gesture::Pick, picked->argument());
        },
        new Request{this, &window, x, y});
}

bool MenuBar::HandleKey() {
    for (const Fl_Menu_Item* entry = menu(); entry && entry->label(); entry = entry->next()) {
        // F10 matches at the first title, whatever its label.
        if (Fl::event_key() == FL_F + 10 || (Fl::event_alt() && IsMnemonicKey(entry->label()))) {
            Open(entry);
            return true;
        }
    }
    return false;
}

// For help the item must be picked, to learn which it is. Enter would pick a submenu too, and so
// close the menu with nothing done.
void MenuBar::PreviewKey() {
    // Set anew by each key, so it holds only if F1 was the last.
    wantsHelp = Fl::event_key() == FL_F + 1;
    if (wantsHelp)
        Fl::e_keysym = FL_Enter;
    else if (Fl::event_key() == FL_F + 10)
        Fl::e_keysym = FL_Escape;
    else if (isOnSubmenu && (Fl::event_key() == FL_Enter || Fl::event_key() == FL_KP_Enter))
        Fl::e_keysym = FL_Right;
}

int MenuBar::handle(int event) {
    if (event != FL_PUSH || !menu())
        return 0;
    Open(nullptr);
    return 1;
}

void MenuBar::draw() {
    Fl_Menu_Bar::draw();
    // Drawn after the bar, which would otherwise paint over it.
    fl_rectf(x(), y() + h() - 1, w(), 1, BorderColor);
}
