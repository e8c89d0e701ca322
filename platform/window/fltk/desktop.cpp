// The desktop, made of FLTK widgets.
#include <FL/Fl.H>
#include <FL/Fl_Browser.H>
#include <FL/Fl_Image.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Scrollbar.H>
#include <FL/Fl_Text_Display.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <algorithm>
#include <map>
#include <utility>

#include "os2/pm_templates.h"
#include "platform/window/fltk/event_loop.h"
#include "platform/window/fltk/glyphs.h"
#include "platform/window/fltk/menu_bar.h"
#include "platform/window/fltk/text.h"
#include "platform/window/fltk/theme.h"
#include "platform/window/fltk/top_level.h"

namespace {

// Each call names its window by handle, which the map turns into a widget, while the widget's view
// keeps what the program has set. Changes go to the view or the widget, and a redraw shows them. A
// handle must be known from Create and not yet destroyed, or the lookup throws.
class FltkDesktop final : public Desktop {
public:
    // Once the display is lost, neither this nor Unlock touches FLTK's lock.
    void Lock() override {
        if (!IsDisplayLost())
            Fl::lock();
    }
    void Unlock() override {
        if (!IsDisplayLost())
            UnlockAndWakeEventLoop();
    }
    bool IsLost() override { return IsDisplayLost(); }

    void Create(HWND window, HWND parent, int group, const ViewPlan& plan) override {
        View model{window, plan.kind, plan.style, group, {}};
        model.frameFlags = plan.frameFlags;
        // The menu bar is tested first because a popup menu has no parent either, and would
        // otherwise become a top level window.
        Fl_Widget* widget = plan.kind == ViewKind::MenuBar ? new MenuBar(model, plan.box)
                            : !parent                      ? new TopLevel(model, plan.box)
                                                           : CreateControl(model, plan.box);
        if (parent)
            As<TopLevel>(parent).add(widget);
        // SetText finds the widget by its handle, so the entry must be made first.
        widgets[window] = widget;
        SetText(window, plan.text);
    }

    void Destroy(HWND window) override {
        // The entry goes at once, but the widget may live a little longer: Fl::delete_widget puts
        // the deletion off, so this can be called while the widget handles an event.
        Fl_Widget* widget = widgets.extract(window).mapped();
        if (dynamic_cast<TopLevel*>(widget) || !widget->parent())
            Fl::delete_widget(widget); // a child goes with its window, a popup menu alone
    }

    void Show(HWND window, HWND owner) override {
        if (auto* top = dynamic_cast<TopLevel*>(widgets.at(window)))
            top->Show(owner ? &TopOf(owner) : nullptr);
        else
            widgets.at(window)->show();
    }

    void Hide(HWND window) override {
        if (auto* top = dynamic_cast<TopLevel*>(widgets.at(window)))
            top->Hide();
        else
            widgets.at(window)->hide();
    }

    // A control is resized through Changed, which draws the whole window again, so nothing is left
    // behind at the old place.
    void Place(HWND window, Box box) override {
        if (auto* top = dynamic_cast<TopLevel*>(widgets.at(window)))
            top->Place(box);
        else
            Changed(window).resize(box.x, box.y, box.width, box.height);
    }

    Box Where(HWND window) override {
        Box box;
        // No window means the screen, of which the first one is measured.
        if (!window) {
            Fl::screen_xywh(box.x, box.y, box.width, box.height, 0);
            return box;
        }
        // FLTK counts the place of a control from the corner of its window, and that of a top
        // level window from the corner of the screen.
        const Fl_Widget& widget = *widgets.at(window);
        return {widget.x(), widget.y(), widget.w(), widget.h()};
    }

    // A disabled frame looks as before; it only stops listening.
    void Enable(HWND window, bool enabled) override {
        if (auto* top = dynamic_cast<TopLevel*>(widgets.at(window))) {
            top->enabled = enabled;
            RetitleAll(); // which of them is active may have changed
        } else {
            enabled ? Changed(window).activate() : Changed(window).deactivate();
        }
    }

    void Focus(HWND window) override {
        Fl_Widget* widget = widgets.at(window);
        if (!widget->top_window())
            return; // a popup menu, which takes the keys only while it is open
        TopLevel& top = TopOf(window);
        const ViewKind kind = ViewOf(widget).kind;
        // In a dialog every control can hold the focus. In other windows a canvas or a menu bar
        // clears it instead. If the top level window itself is named, focused stays, so the
        // control that had it last gets it back.
        if (widget != &top && (top.view.kind == ViewKind::Dialog ||
                               (kind != ViewKind::Canvas && kind != ViewKind::MenuBar)))
            top.focused = widget;
        else if (widget != &top)
            top.focused = nullptr; // a window of the program's own hears keys through its frame
        top.Activate();
    }

    void SetText(HWND window, const std::string& text) override {
        View& view = ViewOf(&Changed(window));
        view.text = text;
        // For a top level window the text is its title, and Retitle must come after the new label.
        // All other widgets show it through ShowText.
        if (Fl_Window* top = view.widget->as_window()) {
            top->copy_label(CodePageToUtf8(text).c_str());
            static_cast<TopLevel*>(top)->Retitle();
        } else
            ShowText(view);
    }

    std::string Text(HWND window) override {
        // What the user types is only in the widget, as the view keeps the text last set, so an
        // entry field is asked directly.
        const auto* field = dynamic_cast<Fl_Input*>(widgets.at(window));
        return field ? FromUtf8(field->value()) : ViewOf(widgets.at(window)).text;
    }

    void AppendText(HWND area, const std::string& text) override {
        // The text is kept twice, in the code page for Text and in UTF-8 for the display, and both
        // must grow together.
        ViewOf(widgets.at(area)).text += text;
        As<Fl_Text_Display>(area).buffer()->append(CodePageToUtf8(text).c_str());
    }

    void SetWrap(HWND area, bool wrap) override {
        As<Fl_Text_Display>(area).wrap_mode(
            wrap ? Fl_Text_Display::WRAP_AT_BOUNDS : Fl_Text_Display::WRAP_NONE, 0);
    }

    void LimitText(HWND field, int length) override { As<Fl_Input>(field).maximum_size(length); }

    bool TakeChange(HWND field) override {
        Fl_Widget* widget = widgets.at(field);
        const bool changed = widget->changed() || std::exchange(ViewOf(widget).edited, false);
        widget->clear_changed();
        return changed;
    }

    void SetTextColor(HWND text, Pel color) override {
        Changed(text).labelcolor(fl_rgb_color(color.red, color.green, color.blue));
    }

    void SetCheck(HWND button, bool checked) override {
        ViewOf(&Changed(button)).checked = checked;
    }

    void SetLines(HWND window, const std::vector<std::string>& lines, int selected) override {
        auto& list = As<Fl_Browser>(window);
        list.clear();
        for (const std::string& line : lines)
            list.add(CodePageToUtf8(line).c_str());
        // The caller counts from 0 and FLTK from 1. A selection of -1 becomes 0, which selects
        // nothing.
        list.value(selected + 1);
    }

    void SetScroll(HWND bar, int position, int first, int last, int visible) override {
        auto& scrollbar = As<Fl_Scrollbar>(bar);
        // FLTK wants the number of lines and not the last one: 0 to 99 makes 100. The limits keep
        // both the visible part and the total at 1 or more, even when last lies before first.
        scrollbar.value(position, std::max(visible, 1), first, std::max(last - first, 0) + 1);
        // The next move by the user is measured from here, so a position set by the program is not
        // mistaken for a step.
        ViewOf(&scrollbar).scrollPosition = position;
        scrollbar.redraw();
    }

    void SetIcon(HWND window, const Picture& icon) override {
        ViewOf(&Changed(window)).picture = icon;
        if (widgets.at(window)->as_window()) {
            const Fl_RGB_Image image(&icon.pels[0].red, icon.width, icon.height, sizeof(Pel));
            Fl_Window::default_icon(&image); // the dialogs have it too
        }
    }

    void Flash(HWND frame, bool flashing) override { As<TopLevel>(frame).Flash(flashing); }
    void Minimize(HWND frame, bool minimized) override { As<TopLevel>(frame).Minimize(minimized); }

    void SetFrameControls(HWND frame, ULONG flags) override {
        As<TopLevel>(frame).SetFrameControls(flags);
    }

    void SetMenu(HWND bar, const std::vector<MenuItem>& items) override {
        As<MenuBar>(bar).SetItems(items);
    }

    void SetMenuAttributes(HWND bar, USHORT id, USHORT attributes) override {
        As<MenuBar>(bar).SetAttributes(id, attributes);
    }

    Box WhereInMenuBar(HWND bar, USHORT id) override { return As<MenuBar>(bar).Where(id); }

    void PopUp(HWND menu, HWND topLevel, int x, int y) override {
        As<MenuBar>(menu).PopUp(As<TopLevel>(topLevel), x, y);
    }

    void Present(HWND window, const Picture& picture, Box changed) override {
        Fl_Widget& canvas = *widgets.at(window);
        Picture& shown = ViewOf(&canvas).picture;
        // A picture of another size replaces the old one whole, whatever the changed box says,
        // because its rows would no longer line up.
        if (shown.width != picture.width || shown.height != picture.height) {
            shown = picture;
            return canvas.redraw();
        }
        // Full rows are copied, even if only a part of their width has changed. With a width of
        // 200, 5 rows from row 10 are 1000 pels starting at pel 2000.
        const int first = changed.y * picture.width;
        std::copy_n(picture.pels.begin() + first, changed.height * picture.width,
                    shown.pels.begin() + first);
        // Through the window, so that the views that lie over this one are drawn again too. A
        // window of the program's own class may be a top level window itself.
        if (Fl_Window* into = canvas.window())
            into->damage(FL_DAMAGE_ALL, canvas.x() + changed.x, canvas.y() + changed.y,
                         changed.width, changed.height);
        else
            canvas.damage(FL_DAMAGE_ALL, changed.x, changed.y, changed.width, changed.height);
    }

    void SetPointer(int shape) override {
        // The shape is the index into this table, so the order of the entries matters.
        static constexpr Fl_Cursor Shapes[] = {
            FL_CURSOR_NONE, FL_CURSOR_ARROW, FL_CURSOR_INSERT, FL_CURSOR_WAIT, FL_CURSOR_MOVE,
            FL_CURSOR_MOVE, FL_CURSOR_NWSE,  FL_CURSOR_NESW,   FL_CURSOR_WE,   FL_CURSOR_NS};
        // A negative shape turns into a huge size_t, so it gets the arrow like any other number
        // outside the table.
        const Fl_Cursor cursor =
            size_t(shape) < std::size(Shapes) ? Shapes[shape] : FL_CURSOR_ARROW;
        // FLTK keeps a cursor for each window, so all that are shown must be told.
        for (Fl_Window* window = Fl::first_window(); window; window = Fl::next_window(window))
            window->cursor(cursor);
    }

    bool IsKeyDown(USHORT virtualKey) override {
        switch (virtualKey) {
        // FLTK counts the middle button as 2 and the right one as 3, the other way round from the
        // virtual keys. The buttons are as of the last event, while the keys below are asked for
        // at the moment of the call.
        case VK_BUTTON1:
            return Fl::event_state() & FL_BUTTON1;
        case VK_BUTTON2:
            return Fl::event_state() & FL_BUTTON3;
        case VK_BUTTON3:
            return Fl::event_state() & FL_BUTTON2;
        case VK_SHIFT:
            return Fl::get_key(FL_Shift_L) || Fl::get_key(FL_Shift_R);
        case VK_CTRL:
            return Fl::get_key(FL_Control_L) || Fl::get_key(FL_Control_R);
        case VK_ALT:
            return Fl::get_key(FL_Alt_L) || Fl::get_key(FL_Alt_R);
        default:
            // The function keys follow each other without gaps in both numberings, but FL_F stands
            // for the key before F1, hence the 1: VK_F1 + 4 becomes FL_F + 5.
            return virtualKey >= VK_F1 && virtualKey < VK_F1 + 24 &&
                   Fl::get_key(FL_F + 1 + virtualKey - VK_F1);
        }
    }

    Box PointerPosition() override {
        Box box;
        Fl::get_mouse(box.x, box.y);
        return box;
    }

    Box Measure(const std::string& text, int width) override {
        // The width goes in as the place to wrap, with 0 for no wrapping, and comes back as the
        // width used.
        Box box{.width = width};
        // This must be the font the controls draw with, or what was measured to fit would not.
        fl_font(FL_HELVETICA, TextSize);
        // The last 0 turns FLTK's symbols off, so an @ is measured as a character.
        fl_measure(CodePageToUtf8(text).c_str(), box.width, box.height, 0);
        return box;
    }

    Glyph Render(char character, const Transform& transform, bool hollow) override {
        return RenderGlyph(CodePageToUnicode(character), transform, hollow);
    }

private:
    template <class Widget>
    Widget& As(HWND window) {
        // Nothing checks the kind of widget here, so the caller must know that the handle belongs
        // to one of this class.
        return *static_cast<Widget*>(widgets.at(window));
    }

    TopLevel& TopOf(HWND window) {
        // A popup menu has no top window, so Focus turns it away before it comes here.
        return *static_cast<TopLevel*>(widgets.at(window)->top_window());
    }

    // Texts have no background of their own, so all of their dialog is drawn again. A popup menu
    // lies in no window.
    Fl_Widget& Changed(HWND window) {
        if (Fl_Window* top = widgets.at(window)->top_window())
            top->redraw();
        return *widgets.at(window);
    }

    // The map does not own the widgets: Destroy deletes those without a parent, and windows delete
    // their children.
    std::map<HWND, Fl_Widget*> widgets;
};

} // namespace

// The C name and the visibility let this be found by name in a shared library. Null means that
// there is no display, and the caller receives an object that it must keep.
extern "C" [[gnu::visibility("default")]] Desktop* OpenDesktop(InputHandler handler) {
    // Opened by hand because FLTK would end the whole process if there were no display.
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return nullptr;
    // The first call also prepares FLTK for threads. The lock is held until the theme is in place
    // and the event loop has been started.
    Fl::lock();
    // FLTK takes over the connection made above instead of opening a second one.
    fl_open_display(display);
    InstallTheme();
    StartEventLoop(handler);
    Fl::unlock();
    return new FltkDesktop;
}
