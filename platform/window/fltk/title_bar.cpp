/*
 * Draws a title bar as a window of its own, right above the frame it belongs to, and turns clicks
 * on it into moves, size changes and reports. The bar holds a reference to its frame and reads the
 * flags, label and active state from there each time it draws. Whenever the frame moves,
 * FollowFrame has to put the bar back on top of it; a drag does so at each step.
 */
#include "platform/window/fltk/title_bar.h"

#include <FL/Fl.H>
#include <FL/Fl_Menu_Item.H>
#include <FL/fl_draw.H>

#include <utility>

#include "os2/pm_styles.h"
#include "platform/window/fltk/theme.h"
#include "platform/window/fltk/top_level.h"

namespace {

constexpr ULONG Controls = FCF_TITLEBAR | FCF_SYSMENU | FCF_MINBUTTON | FCF_MAXBUTTON;
constexpr Fl_Color ActiveTitleColor = 0x00008000;
constexpr Fl_Color InactiveTitleColor = 0xC0C0C000;

class TitleBar : public Fl_Window {
public:
    explicit TitleBar(TopLevel& owner)
        : Fl_Window(owner.x(), owner.y() - TitleBarHeight, owner.w(), TitleBarHeight),
          frame(owner) {
        // A new Fl_Window becomes the current group, and widgets created later would end up inside
        // it.
        end();
        clear_border();
    }

private:
    ULONG Flags() const { return frame.view.frameFlags; }

    Box SystemMenu() const {
        return Flags() & FCF_SYSMENU ? Box{0, 0, TitleBarHeight, TitleBarHeight} : Box{};
    }

    // Counts from the right edge: 0 is flush with it, and 1 lies one button further left.
    Box Button(int fromRight) const {
        return {w() - TitleBarHeight * (fromRight + 1), 0, TitleBarHeight, TitleBarHeight};
    }

    int ButtonCount() const {
        return (Flags() & FCF_MINBUTTON ? 1 : 0) + (Flags() & FCF_MAXBUTTON ? 1 : 0);
    }

    // A flashed frame shows the opposite of its real state, as the comparison inverts it.
    bool IsActive() const { return (ActiveWindow() == &frame) != frame.flashed; }

    void DrawButton(Box box, Fl_Color face) const {
        fl_draw_box(FL_UP_BOX, box.x + 1, box.y + 1, box.width - 2, box.height - 2, face);
    }

    // The system menu has its bar, minimize a small square and maximize a large one.
    void draw() override {
        const Fl_Color back = IsActive() ? ActiveTitleColor : InactiveTitleColor;
        fl_rectf(0, 0, w(), h(), back);
        const Box menu = SystemMenu();
        if (menu.width) {
            DrawButton(menu, DialogColor);
            fl_rectf(menu.x + 5, menu.height / 2 - 1, menu.width - 10, 3, TextColor);
        }
        int right = 0;
        if (Flags() & FCF_MAXBUTTON) {
            const Box box = Button(right++);
            DrawButton(box, DialogColor);
            fl_color(TextColor);
            fl_rect(box.x + 5, box.y + 5, box.width - 10, box.height - 10);
        }
        if (Flags() & FCF_MINBUTTON) {
            // Takes the rightmost place if there is no maximize button, and the next one
            // otherwise; the hit test in `handle` has to agree.
            const Box box = Button(right++);
            DrawButton(box, DialogColor);
            fl_rectf(box.x + 9, box.y + 9, 4, 4, TextColor);
        }
        if (Flags() & FCF_TITLEBAR && frame.label()) {
            fl_font(FL_HELVETICA, TextSize);
            fl_color(IsActive() ? FieldColor : TextColor);
            const int left = menu.width;
            // The title is centered in what the system menu and the buttons leave free, and
            // clipped there.
            fl_draw(frame.label(), left, 0, w() - left - ButtonCount() * TitleBarHeight, h(),
                    FL_ALIGN_CENTER | FL_ALIGN_CLIP);
        }
    }

    // Only x is compared, since the boxes are as high as the bar. An empty box, for a missing
    // system menu, never matches.
    bool IsIn(Box box) const {
        return Fl::event_x() >= box.x && Fl::event_x() < box.x + box.width && box.width;
    }

    // Works as a switch. `restored` holds the former bounds while the frame is maximized and has
    // no width otherwise, and the exchange empties it on the way back.
    void Maximize() {
        int x, y, width, height;
        Fl::screen_work_area(x, y, width, height);
        if (restored.width) {
            frame.Place(std::exchange(restored, {}));
            return;
        }
        restored = {frame.x(), frame.y(), frame.w(), frame.h()};
        // The frame starts one bar height lower and is that much shorter, so that the title bar
        // fits into the work area above it.
        frame.Place({x, y + TitleBarHeight, width, height - TitleBarHeight});
    }

    void ShowSystemMenu() {
        // The fourth item stays empty, which ends the menu for FLTK.
        static Fl_Menu_Item items[4] = {};
        items[0].label("Restore");
        items[1].label("Maximize");
        items[2].label("Close\tAlt+F4");
        items[0].flags = restored.width ? 0 : FL_MENU_INACTIVE;
        items[1].flags = Flags() & FCF_MAXBUTTON && !restored.width ? 0 : FL_MENU_INACTIVE;
        const Fl_Menu_Item* picked = items->popup(x(), y() + h());
        // Restore and Maximize can share one call, since at most one of them is enabled at a time.
        if (picked == &items[2])
            Report(frame.view, Gesture::Close);
        else if (picked == &items[0] || picked == &items[1])
            Maximize();
    }

    int handle(int event) override {
        switch (event) {
        case FL_PUSH:
            frame.Activate();
            if (IsIn(SystemMenu())) {
                if (Fl::event_clicks())
                    Report(frame.view, Gesture::Close);
                else
                    ShowSystemMenu();
            } else if (Flags() & FCF_MAXBUTTON && IsIn(Button(0))) {
                Maximize();
            } else if (Flags() & FCF_MINBUTTON && IsIn(Button(Flags() & FCF_MAXBUTTON ? 1 : 0))) {
                TopLevel& owner = frame;
                Report(owner.view, Gesture::Minimize);
                owner.Minimize(true);
            } else {
                // Remembers where the frame was gripped. With the pointer at 500, 300 and the
                // frame at 400, 320 this is 100, -20, and a drag to 510, 305 puts the frame at
                // 410, 325. The y is negative because the bar lies above the frame.
                grabbed = {Fl::event_x_root() - frame.x(), Fl::event_y_root() - frame.y()};
            }
            return 1;
        case FL_DRAG:
            frame.position(Fl::event_x_root() - grabbed.x, Fl::event_y_root() - grabbed.y);
            FollowFrame(*this, frame);
            return 1;
        case FL_RELEASE:
            return 1;
        default:
            return Fl_Window::handle(event);
        }
    }

    TopLevel& frame;
    Box restored = {};
    Box grabbed = {};
};

} // namespace

// Gives null for a frame with none of these controls.
Fl_Window* CreateTitleBar(TopLevel& frame) {
    return frame.view.frameFlags & Controls ? new TitleBar(frame) : nullptr;
}

void FollowFrame(Fl_Window& titleBar, const TopLevel& frame) {
    // The bottom of the bar meets the top of the frame, and the widths are kept equal.
    titleBar.resize(frame.x(), frame.y() - TitleBarHeight, frame.w(), TitleBarHeight);
    titleBar.redraw();
}
