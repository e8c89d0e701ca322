// How the controls look, and how they answer the mouse and their own keys.
#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Hold_Browser.H>
#include <FL/Fl_Image.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Scrollbar.H>
#include <FL/Fl_Text_Display.H>
#include <FL/fl_draw.H>
#include <strings.h>

#include <algorithm>

#include "os2/pm_controls.h"
#include "os2/pm_dialogs.h"
#include "os2/pm_messages.h"
#include "platform/window/fltk/text.h"
#include "platform/window/fltk/theme.h"
#include "platform/window/fltk/views.h"

namespace {

constexpr int HeadingSize = 17;
constexpr int MarkSize = 15;
constexpr int MarkInset = 3;
constexpr int Gap = 6;

// Whatever color a control would use, it gives way to the disabled one while the widget is
// inactive.
Fl_Color Ink(const Fl_Widget& widget, Fl_Color color) {
    return widget.active() ? color : DisabledColor;
}

Fl_Color Edge(const Fl_Widget& widget) {
    return Fl::focus() == &widget ? AccentColor : BorderColor;
}

// Makes Fl_Widget's constructor public.
struct Blank : Fl_Widget {
    Blank(int x, int y, int width, int height) : Fl_Widget(x, y, width, height) {}
};

// CreateControl makes one of these for each kind that has no class of its own, so draw must cope
// with any kind. What it does not know is drawn as a text.
struct Static : Viewing<Blank> {
    using Viewing::Viewing;

    void draw() override {
        fl_font(FL_HELVETICA, TextSize);
        switch (view.kind) {
        case ViewKind::Symbol:
            return DrawSymbol();
        case ViewKind::Icon:
            return DrawIcon();
        case ViewKind::Heading:
            // A heading differs from other texts in its font alone, so it sets that and goes on to
            // the common drawing.
            fl_font(FL_HELVETICA_BOLD, HeadingSize);
            [[fallthrough]];
        default:
            DrawLabel(label(), Bounds(), Alignment(), Ink(*this, labelcolor()));
        }
    }

    // FLTK centers a label along each axis for which no side is named, so a side is added where
    // the style does not ask for centering. A style of 0 gives the top left corner.
    Fl_Align Alignment() const {
        return FL_ALIGN_CLIP | (view.style & DT_CENTER ? 0 : FL_ALIGN_LEFT) |
               (view.style & DT_VCENTER ? 0 : FL_ALIGN_TOP) |
               (view.style & DT_WORDBREAK ? FL_ALIGN_WRAP : 0);
    }

    void DrawSymbol() const {
        // The style is compared as a whole and not bit by bit: it must be exactly one of these
        // values, and everything else gets the question mark.
        const bool isError = view.style == MB_ERROR;
        const bool isWarning = view.style == MB_WARNING;
        const Fl_Color color = isError ? ErrorColor : isWarning ? WarningColor : AccentColor;
        // The disc goes first and the sign over it in the field color. For a height of 32 they are
        // drawn at sizes 40 and 21.
        DrawMark("●", h() * 5 / 4, Bounds(), color);
        DrawMark(isError ? "✕" : isWarning ? "!" : "?", h() * 2 / 3, Bounds(), FieldColor);
    }

    void DrawIcon() const {
        const Picture& icon = view.picture;
        if (icon.pels.empty())
            return;
        // The image refers to the pels without copying them, which is enough because it is drawn
        // and gone within this statement. sizeof(Pel) is the number of bytes per pixel.
        Fl_RGB_Image(&icon.pels[0].red, icon.width, icon.height, sizeof(Pel)).draw(x(), y());
    }
};

// The mouse over a canvas is the program's, which hears of each button and move.
struct Canvas : Viewing<Blank> {
    using Viewing::Viewing;

    int handle(int event) override {
        constexpr ULONG ButtonDown = WM_BUTTON1DOWN, ButtonUp = WM_BUTTON1UP,
                        DoubleClick = WM_BUTTON1DBLCLK, Move = WM_MOUSEMOVE;
        // The messages of the second button follow those of the first in the same order, so adding
        // this distance to any of the three turns it into its counterpart for the right button.
        constexpr ULONG MessagesPerButton = WM_BUTTON2DOWN - WM_BUTTON1DOWN;
        // Every button but the right one, the middle one included, counts as the first.
        const ULONG button = Fl::event_button() == FL_RIGHT_MOUSE ? 1 : 0;
        ULONG message = 0;
        switch (event) {
        case FL_PUSH:
            message = (Fl::event_clicks() ? DoubleClick : ButtonDown) + button * MessagesPerButton;
            break;
        case FL_RELEASE:
            message = ButtonUp + button * MessagesPerButton;
            break;
        case FL_MOVE:
        case FL_DRAG:
            message = Move;
            break;
        // FLTK sends moves only to a widget that has accepted FL_ENTER, so without this answer the
        // program would hear of none while no button is down.
        case FL_ENTER:
        case FL_LEAVE:
            return 1;
        default:
            return Blank::handle(event);
        }
        // The position counts from the corner of the canvas. During a drag the mouse may leave it,
        // so the numbers can be negative or greater than its size.
        Report(view, Gesture::Pointer, message, Fl::event_x() - x(), Fl::event_y() - y());
        return 1;
    }

    void draw() override {
        const Picture& picture = view.picture;
        // The picture may be missing or smaller than the canvas, so the whole area is painted
        // first.
        fl_rectf(x(), y(), w(), h(), FieldColor);
        if (!picture.pels.empty())
            fl_draw_image(&picture.pels[0].red, x(), y(), picture.width, picture.height,
                          sizeof(Pel));
    }
};

// The window system decides what a click does, so even a check box is a plain button to FLTK.
struct Button : Viewing<Fl_Button> {
    Button(const View& model, Box box) : Viewing(model, box) {
        // A click is only reported. The mark of a check box follows view.checked, which stays as
        // it is until SetCheck on the desktop changes it.
        callback([](Fl_Widget* widget, void*) { Report(ViewOf(widget), Gesture::Click); });
    }

    void draw() override { view.kind == ViewKind::PushButton ? DrawPushButton() : DrawChoice(); }

    void DrawPushButton() const {
        // A disabled default button loses its accent and is drawn like any other.
        const bool isDefault = view.style & BS_DEFAULT && active();
        const Fl_Color fill = isDefault ? AccentColor : FieldColor;
        // value() is true while the button is held down, and the fill is then mixed with 15
        // percent of the text color.
        DrawPlate(Bounds(), value() ? fl_color_average(fill, TextColor, 0.85f) : fill,
                  isDefault ? AccentColor : Edge(*this));
        // The edge of a default button has the accent color with or without the focus, so the
        // focus needs this inner frame to be seen.
        if (Fl::focus() == this)
            fl_rect(x() + 2, y() + 2, w() - 4, h() - 4, HighlightColor);
        fl_font(FL_HELVETICA, TextSize);
        DrawLabel(label(), Bounds(), FL_ALIGN_CENTER,
                  Ink(*this, isDefault ? FieldColor : TextColor));
    }

    void DrawChoice() const {
        const Box mark{x() + MarkInset, y() + (h() - MarkSize) / 2, MarkSize, MarkSize};
        const Fl_Color edge = Ink(*this, view.checked ? AccentColor : OutlineColor);
        const Fl_Color fill = view.checked ? edge : active() ? FieldColor : DialogColor;
        const int indent = MarkInset + MarkSize + Gap;
        fl_font(FL_HELVETICA, TextSize);
        // This is the width that the focus highlight covers, with the font set above, which
        // fl_width depends on. A label 50 wide gives 24 + 50 + 6 = 80; without one it is 24 + 3 -
        // 6 = 21, the mark with its inset on both sides.
        const int used = indent + (view.text.empty() ? MarkInset - Gap : fl_width(label()) + Gap);
        fl_rectf(x(), y(), w(), h(), DialogColor);
        if (Fl::focus() == this)
            fl_rectf(x(), y(), std::min(used, w()), h(), HighlightColor);

        if (view.kind == ViewKind::RadioButton) {
            // The full disc gives the fill and the ring over it the edge, both a little larger
            // than the mark of a check box.
            DrawMark("●", MarkSize + 3, mark, fill);
            DrawMark("○", MarkSize + 3, mark, edge);
        } else {
            DrawPlate(mark, fill, edge);
        }
        if (view.checked)
            DrawMark(view.kind == ViewKind::RadioButton ? "•" : "✔", MarkSize, mark, FieldColor);

        // The marks are drawn at sizes of their own, so the font of the label is set once more.
        fl_font(FL_HELVETICA, TextSize);
        DrawLabel(label(), {x() + indent, y(), w() - indent, h()}, FL_ALIGN_LEFT | FL_ALIGN_CLIP,
                  Ink(*this, TextColor));
    }
};

// This holds no number. It reports steps up or down, and shows whatever text it is given as its
// label. A held arrow repeats through a timeout, first after half a second and then 20 times a
// second.
struct SpinButton : Viewing<Blank> {
    static constexpr int ArrowWidth = 18;
    static constexpr int ArrowSize = 8;
    static constexpr double FirstRepeat = 0.5;
    static constexpr double NextRepeat = 0.05;

    using Viewing::Viewing;
    // A pending timeout holds a bare pointer to this widget and would call into freed memory.
    ~SpinButton() override { Fl::remove_timeout(Repeat, this); }

    void draw() override {
        const int arrows = x() + w() - ArrowWidth;
        const Fl_Color ink = Ink(*this, TextColor);
        DrawPlate(Bounds(), active() ? FieldColor : DialogColor, Edge(*this));
        fl_rectf(arrows, y() + 1, 1, h() - 2, BorderColor);
        DrawMark("▲", ArrowSize, {arrows, y() + 2, ArrowWidth, h() / 2 - 2}, ink);
        DrawMark("▼", ArrowSize, {arrows, y() + h() / 2, ArrowWidth, h() / 2 - 2}, ink);
        fl_font(FL_HELVETICA, TextSize);
        DrawLabel(label(), {x() + Gap, y(), w() - ArrowWidth - Gap, h()},
                  FL_ALIGN_LEFT | FL_ALIGN_CLIP, ink);
    }

    int handle(int event) override {
        switch (event) {
        // Accepting the focus is what brings the arrow keys here.
        case FL_FOCUS:
            return 1;
        case FL_PUSH:
            take_focus();
            // Only the rightmost 18 pixels step, the upper half up and the lower half down. A
            // press elsewhere just takes the focus.
            if (Fl::event_x() >= x() + w() - ArrowWidth) {
                Step(Fl::event_y() < y() + h() / 2);
                Fl::add_timeout(FirstRepeat, Repeat, this);
            }
            return 1;
        case FL_RELEASE:
            Fl::remove_timeout(Repeat, this);
            return 1;
        case FL_KEYDOWN:
            if (Fl::event_key() != FL_Up && Fl::event_key() != FL_Down)
                return 0;
            Step(Fl::event_key() == FL_Up);
            return 1;
        default:
            return 0;
        }
    }

    void Step(bool up) {
        lastStep = up ? Gesture::StepUp : Gesture::StepDown;
        Report(view, lastStep);
    }

    static void Repeat(void* self) {
        auto* spin = static_cast<SpinButton*>(self);
        // When the mouse no longer holds this widget the repeat ends, since no new timeout is set.
        if (Fl::pushed() != spin)
            return;
        Report(spin->view, spin->lastStep);
        Fl::add_timeout(NextRepeat, Repeat, self);
    }

    Gesture lastStep = Gesture::StepUp;
};

// One of FLTK's own widgets, with a border that shows the focus.
template <class Widget>
struct Field : Viewing<Widget> {
    // The parameter hides the method of the same name, so the method is called through this.
    Field(const View& model, Box box) : Viewing<Widget>(model, box) { this->box(FL_DOWN_BOX); }

    void draw() override {
        // The widget draws itself first, border included; the frame then covers its outermost
        // pixels.
        Widget::draw();
        fl_rect(this->x(), this->y(), this->w(), this->h(), Edge(*this));
    }
};

struct TextArea : Field<Fl_Text_Display> {
    static constexpr int SecondColumn = 18;

    TextArea(const View& model, Box box) : Field(model, box) {
        text.tab_distance(SecondColumn);
        buffer(text);
        wrap_mode(view.style & MLS_WORDWRAP ? WRAP_AT_BOUNDS : WRAP_NONE, 0);
    }
    // The buffer is a member and is destroyed before the base class, whose destructor would
    // otherwise still reach for it.
    ~TextArea() override { buffer(nullptr); }

    Fl_Text_Buffer text;
};

struct List : Field<Fl_Hold_Browser> {
    List(const View& model, Box box) : Field(model, box) {
        // Without this a line that starts with @ would be read as formatting instead of being
        // shown as it is.
        format_char(0);
        has_scrollbar(VERTICAL);
        // No callback is wanted: handle compares the selection before and after each event and
        // reports the difference itself.
        when(FL_WHEN_NEVER);
    }

    int handle(int event) override {
        const int before = value();
        // Keys go to MoveSelection alone and never to FLTK's own handling.
        const int used = event == FL_KEYDOWN ? MoveSelection() : Field::handle(event);
        if (value() == 0)
            return used;
        // FLTK counts lines from 1, with 0 for no selection, and the reports count from 0, so the
        // third line is told as 2. The first click of a double click changes the selection; the
        // second finds it unchanged and is told as a choice, unless it hits the scrollbar.
        if (value() != before)
            Report(view, Gesture::Select, value() - 1);
        else if (event == FL_PUSH && Fl::event_clicks() && !Fl::event_inside(&scrollbar))
            Report(view, Gesture::Choose, value() - 1);
        return used;
    }

    bool MoveSelection() {
        const int page = h() / incr_height();
        const std::pair<int, int> moves[] = {{FL_Up, -1},         {FL_Down, 1},
                                             {FL_Page_Up, -page}, {FL_Page_Down, page},
                                             {FL_Home, -size()},  {FL_End, size()}};
        for (const auto& [key, distance] : moves) {
            if (key == Fl::event_key() && size() > 0)
                return select(std::clamp(value() + distance, 1, size()));
        }
        return SelectByInitial();
    }

    bool SelectByInitial() {
        for (int tried = 0; Fl::event_length() == 1 && tried < size(); ++tried) {
            const int line = (value() + tried) % size() + 1;
            if (strncasecmp(text(line), Fl::event_text(), 1) == 0)
                return select(line);
        }
        return false;
    }
};

} // namespace

// A step of an arrow is told as a line up or down, any other move as the position it leads to.
struct ScrollBar : Viewing<Fl_Scrollbar> {
    ScrollBar(const View& model, Box box) : Viewing(model, box) {
        type(box.height > box.width ? FL_VERTICAL : FL_HORIZONTAL);
        // The arrows must move by exactly 1, which is how the callback recognizes them.
        linesize(1);
        callback([](Fl_Widget* widget, void*) {
            constexpr ULONG LineUp = 1, LineDown = 2, SliderPosition = 6;
            auto& bar = *static_cast<ScrollBar*>(widget);
            // The step is measured from the position last told or set. From 10 to 11 is a line
            // down, from 10 to 30 a new position; a drag by a single position counts as a line
            // too.
            const int step = bar.value() - bar.view.scrollPosition;
            bar.view.scrollPosition = bar.value();
            const ULONG command = step == 1 ? LineDown : step == -1 ? LineUp : SliderPosition;
            // The command is in the low 16 bits and the position in the high ones: position 5 with
            // command 6 gives 0x50006.
            Report(ViewOf(widget), Gesture::Scroll, command | ULONG(USHORT(bar.value())) << 16);
        });
    }
};

// The widget belongs to nobody yet. The desktop adds it to its parent window, which then deletes
// it with its other children.
Fl_Widget* CreateControl(const View& view, Box box) {
    switch (view.kind) {
    case ViewKind::ScrollBar:
        return new ScrollBar(view, box);
    case ViewKind::Canvas:
        return new Canvas(view, box);
    case ViewKind::PushButton:
    case ViewKind::CheckBox:
    case ViewKind::RadioButton:
        return new Button(view, box);
    case ViewKind::SpinButton:
        return new SpinButton(view, box);
    case ViewKind::EntryField: {
        auto* field = new Field<Fl_Input>(view, box);
        // Each edit is told as it is made; the field stays changed until the program asks.
        field->when(FL_WHEN_CHANGED);
        // FLTK forgets the change once the callback has run, so the view keeps it.
        field->callback([](Fl_Widget* widget, void*) {
            ViewOf(widget).edited = true;
            Report(ViewOf(widget), Gesture::Change);
        });
        return field;
    }
    case ViewKind::TextArea:
        return new TextArea(view, box);
    case ViewKind::List:
        return new List(view, box);
    default:
        return new Static(view, box);
    }
}

void ShowText(View& view) {
    if (auto* field = dynamic_cast<Fl_Input*>(view.widget)) {
        field->value(CodePageToUtf8(view.text).c_str());
        // The cursor goes to the end and the mark to 0, which selects the whole text, so that
        // typing replaces it.
        field->position(field->size(), 0);
    } else if (auto* area = dynamic_cast<TextArea*>(view.widget)) {
        area->text.text(CodePageToUtf8(view.text).c_str());
        area->scroll(1, 0);
    } else if (view.kind != ViewKind::List) {
        // A list gets its lines through SetLines and is left alone here. In a text without
        // DT_MNEMONIC, such as a path, a tilde is an ordinary character; in a button it marks the
        // key.
        const bool hasMnemonic = dynamic_cast<Button*>(view.widget) || view.style & DT_MNEMONIC;
        view.widget->copy_label(ToLabel(view.text, hasMnemonic).c_str());
    }
}
