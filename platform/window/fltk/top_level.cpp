#include "platform/window/fltk/top_level.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <algorithm>
#include <utility>

#include "os2/pm_styles.h"

#include "platform/window/fltk/menu_bar.h"
#include "platform/window/fltk/theme.h"
#include "platform/window/fltk/title_bar.h"

namespace {

constexpr double FlashPeriod = 0.5; // seconds

std::vector<TopLevel*> onScreen; // the most recently active comes last

XWindowAttributes AttributesOf(Window window) {
    XWindowAttributes attributes{};
    XGetWindowAttributes(fl_display, window, &attributes);
    return attributes;
}

bool HasWindowManager() {
    return AttributesOf(RootWindow(fl_display, fl_screen)).all_event_masks &
           SubstructureRedirectMask;
}

int DispatchKey() {
    TopLevel* window = ActiveWindow();
    if (!window)
        return 0;
    window->Focus(window->focused);
    return HandleKey(*window) || (window->focused && window->focused->handle(FL_KEYDOWN));
}

} // namespace

void RetitleAll() {
    for (TopLevel* window : onScreen)
        window->Retitle();
}

TopLevel* ActiveWindow() {
    const auto found = std::find_if(onScreen.rbegin(), onScreen.rend(),
                                    [](const TopLevel* window) { return window->enabled; });
    return found == onScreen.rend() ? nullptr : *found;
}

TopLevel::TopLevel(const View& model, Box bounds) : Viewing(model, bounds) {
    end();
    callback([](Fl_Widget* widget, void*) { Report(ViewOf(widget), Gesture::Close); });
    if (view.kind == ViewKind::Frame) {
        resizable(nullptr); // the window system lays out the parts
        size_range(1, 1);
    } else {
        box(FL_UP_BOX); // with no window manager, nothing else sets a dialog off
        view.frameFlags |= FCF_TITLEBAR | FCF_SYSMENU; // as a dialog of OS/2's has
    }
}

// X has no window without pels; one that has none yet is shown once it has a size.
void TopLevel::Show(TopLevel* owner) {
    if (shown() || w() < 1 || h() < 1)
        return;
    if (!focused)
        focused = FirstTabStop(*this);
    show();
    cursor(FL_CURSOR_ARROW); // X's own, a cross, is no pointer of OS/2's
    if (!HasWindowManager() && (titleBar || (titleBar = CreateTitleBar(*this)))) {
        FollowFrame(*titleBar, *this);
        titleBar->show();
    }
    if (owner && owner->shown())
        XSetTransientForHint(fl_display, fl_xid(this), fl_xid(owner));
    // A window of the program's own class on the desktop comes to the top, but takes no keys.
    if (view.kind == ViewKind::Canvas)
        XRaiseWindow(fl_display, fl_xid(this));
    else
        Activate();
}

void TopLevel::Hide() {
    const bool wasLast = !onScreen.empty() && onScreen.back() == this;
    std::erase(onScreen, this);
    // In this order no key falls between two windows.
    if (TopLevel* next = ActiveWindow(); next && wasLast)
        next->Activate();
    if (titleBar)
        titleBar->hide();
    hide();
    RetitleAll();
}

// The program knows nothing of the title bar that a window manager adds, which must stay in reach.
void TopLevel::Place(Box bounds) {
    if (shown() && HasWindowManager())
        bounds.y = std::max(bounds.y, decorated_h() - h() - (decorated_w() - w()) / 2);
    else if (!HasWindowManager() && view.frameFlags & FCF_TITLEBAR)
        bounds.y = std::max(bounds.y, TitleBarHeight);
    resize(bounds.x, bounds.y, bounds.width, bounds.height);
}

TopLevel::~TopLevel() {
    if (icon)
        Fl::delete_widget(icon);
    Fl::remove_timeout(FlashTimer, this);
    if (titleBar)
        Fl::delete_widget(titleBar);
}

void TopLevel::SetFrameControls(ULONG flags) {
    view.frameFlags = flags;
    if (titleBar && !(flags & (FCF_TITLEBAR | FCF_SYSMENU | FCF_MINBUTTON | FCF_MAXBUTTON))) {
        Fl::delete_widget(titleBar);
        titleBar = nullptr;
    } else if (shown() && !HasWindowManager() && (titleBar || (titleBar = CreateTitleBar(*this)))) {
        FollowFrame(*titleBar, *this);
        titleBar->show();
    }
}

void TopLevel::Flash(bool flashing) {
    Fl::remove_timeout(FlashTimer, this);
    flashed = false;
    if (flashing)
        Fl::add_timeout(FlashPeriod, FlashTimer, this);
    Retitle();
}

void TopLevel::FlashTimer(void* data) {
    auto* window = static_cast<TopLevel*>(data);
    window->flashed = !window->flashed;
    window->Retitle();
    Fl::repeat_timeout(FlashPeriod, FlashTimer, data);
}

// A top level window of the program's own class shows its picture, under any children.
void TopLevel::draw() {
    if (view.kind != ViewKind::Canvas || view.picture.pels.empty())
        return Fl_Double_Window::draw();
    fl_draw_image(&view.picture.pels[0].red, 0, 0, view.picture.width, view.picture.height,
                  sizeof(Pel));
    draw_children();
}

namespace {

constexpr int IconBox = 72;
constexpr int IconPicture = 32;

// A minimized frame: its icon, or a plain box, over its title. A click restores it.
class Icon : public Fl_Window {
public:
    explicit Icon(TopLevel& owner)
        : Fl_Window(0, Fl::h() - IconBox, IconBox, IconBox), frame(owner) {
        end();
        clear_border();
    }

private:
    void draw() override {
        fl_rectf(0, 0, w(), h(), DialogColor);
        const Picture& picture = frame.view.picture;
        const int left = (w() - IconPicture) / 2;
        if (picture.width == IconPicture && picture.height == IconPicture)
            fl_draw_image(&picture.pels[0].red, left, 4, IconPicture, IconPicture, sizeof(Pel));
        else
            fl_draw_box(FL_UP_BOX, left, 4, IconPicture, IconPicture, AccentColor);
        fl_font(FL_HELVETICA, TextSize - 2);
        fl_color(TextColor);
        fl_draw(frame.label() ? frame.label() : "", 0, IconPicture + 8, w(), h() - IconPicture - 8,
                FL_ALIGN_CENTER | FL_ALIGN_CLIP | FL_ALIGN_WRAP);
    }

    int handle(int event) override {
        if (event != FL_PUSH)
            return Fl_Window::handle(event);
        TopLevel& owner = frame;
        Report(owner.view, Gesture::Restore);
        owner.Minimize(false); // this goes with it
        return 1;
    }

    TopLevel& frame;
};

} // namespace

void TopLevel::Minimize(bool minimized) {
    if (minimized == bool(icon))
        return;
    if (minimized) {
        Hide();
        icon = new Icon(*this);
        icon->show();
    } else {
        Fl::delete_widget(std::exchange(icon, nullptr));
        Show(nullptr);
    }
}

void TopLevel::Retitle() {
    if (titleBar)
        titleBar->redraw();
}

void TopLevel::MoveToFront() {
    std::erase(onScreen, this);
    onScreen.push_back(this);
}

void TopLevel::Activate() {
    if (!shown())
        return;
    MoveToFront();
    if (titleBar && titleBar->shown())
        XRaiseWindow(fl_display, fl_xid(titleBar));
    XRaiseWindow(fl_display, fl_xid(this));
    RetitleAll();
    // A window manager may not have shown a new window yet, but will then focus it too.
    if (AttributesOf(fl_xid(this)).map_state == IsViewable)
        XSetInputFocus(fl_display, fl_xid(this), RevertToPointerRoot, CurrentTime);
    Focus(focused);
}

void TopLevel::Focus(Fl_Widget* control) {
    focused = control;
    if (this != ActiveWindow() || Fl::focus() == (control ? control : this))
        return;
    if (control)
        control->handle(FL_FOCUS);
    Fl::focus(control ? control : this);
    redraw();
}

int TopLevel::handle(int event) {
    if (event != FL_FOCUS)
        return Fl_Double_Window::handle(event);
    if (focused)
        Fl::focus(focused);
    return 1;
}

// The window system lays out the parts, which FLTK must leave where they are.
void TopLevel::resize(int x, int y, int width, int height) {
    const bool resized = width != w() || height != h();
    Fl_Double_Window::resize(x, y, width, height);
    if (titleBar)
        FollowFrame(*titleBar, *this);
    if (!resized || view.kind != ViewKind::Frame)
        return;
    redraw();
    Report(view, Gesture::Resize);
}

int TopLevel::Dispatch(int event, Fl_Window* target) {
    if (Fl::grab()) {
        if (event == FL_KEYDOWN)
            MenuBar::PreviewKey();
        return Fl::handle_(event, target);
    }
    if (event == FL_KEYDOWN)
        return DispatchKey();

    auto* window = dynamic_cast<TopLevel*>(target);
    if (!window || !window->shown())
        return Fl::handle_(event, target);
    if (!window->enabled && (event == FL_PUSH || event == FL_CLOSE)) {
        if (ActiveWindow())
            ActiveWindow()->Activate();
        return 0;
    }
    if (event == FL_PUSH && window != ActiveWindow())
        window->Activate();
    if (event == FL_FOCUS && window->enabled && HasWindowManager())
        window->MoveToFront();
    if (event == FL_FOCUS || event == FL_UNFOCUS || event == FL_PUSH)
        window->redraw();

    Fl_Widget_Tracker tracker(window);
    const int used = Fl::handle_(event, window);
    if (event == FL_PUSH && tracker.exists() && Fl::focus() && Fl::focus()->parent() == window)
        window->focused = Fl::focus();
    return used;
}
