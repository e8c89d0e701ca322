/*
 * Sets FLTK's global fonts, colors and box shapes, and draws the few shapes that views share. The
 * theme replaces entries in FLTK's own tables, so stock widgets take it on too.
 */
#include "platform/window/fltk/theme.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

namespace {

void DrawBorderedBox(int x, int y, int width, int height, Fl_Color fill) {
    fl_rectf(x, y, width, height, fill);
    fl_rect(x, y, width, height, BorderColor);
}

} // namespace

void InstallTheme() {
    // The first character of a name tells FLTK the weight.
    static const std::string regular = std::string(" ") + FontName;
    static const std::string bold = std::string("B") + FontName;
    // FLTK keeps the pointer, so the names are static.
    Fl::set_font(FL_HELVETICA, regular.c_str());
    Fl::set_font(FL_HELVETICA_BOLD, bold.c_str());
    FL_NORMAL_SIZE = TextSize;

    Fl::set_color(FL_BACKGROUND_COLOR, DialogColor);
    Fl::set_color(FL_BACKGROUND2_COLOR, FieldColor);
    Fl::set_color(FL_FOREGROUND_COLOR, TextColor);
    Fl::set_color(FL_SELECTION_COLOR, HighlightColor);
    Fl::set_color(FL_DARK2, DialogColor); // the trough of a scroll bar
    Fl::set_color(FL_DARK3, BorderColor); // the separator of a menu
    Fl::set_color(FL_LIGHT3, FieldColor);
    Fl::set_boxtype(FL_UP_BOX, DrawBorderedBox, 1, 1, 2, 2);
    // The content lies 4 in from the left and right and 3 from the top and bottom; the last two
    // numbers are the sums.
    Fl::set_boxtype(FL_DOWN_BOX, DrawBorderedBox, 4, 3, 8, 6);
    Fl::scrollbar_size(14);
}

void DrawPlate(Box box, Fl_Color fill, Fl_Color border) {
    const int right = box.x + box.width - 1;
    const int bottom = box.y + box.height - 1;
    fl_rectf(box.x, box.y, box.width, box.height, fill);
    fl_rect(box.x, box.y, box.width, box.height, border);
    // Each corner point is mixed from 30% border and 70% dialog color, which makes it look
    // rounded.
    fl_color(fl_color_average(border, DialogColor, 0.3f));
    for (const int x : {box.x, right}) {
        fl_point(x, box.y);
        fl_point(x, bottom);
    }
}

void DrawMark(const char* mark, int size, Box box, Fl_Color color) {
    Box ink;
    fl_font(FL_HELVETICA, size);
    fl_text_extents(mark, ink.x, ink.y, ink.width, ink.height);
    fl_color(color);
    // Centers the ink, not the character cell. Ink 10 high that starts 9 above the baseline, in a
    // box 20 high, puts the baseline at 5 + 9 = 14.
    fl_draw(mark, box.x + (box.width - ink.width) / 2 - ink.x,
            box.y + (box.height - ink.height) / 2 - ink.y);
}

void DrawLabel(const char* label, Box box, Fl_Align align, Fl_Color color) {
    fl_color(color);
    fl_draw_shortcut = 1;
    fl_draw(label, box.x, box.y, box.width, box.height, align, nullptr, 0);
    // The flag is global, and left on it would make other texts lose their "&".
    fl_draw_shortcut = 0;
}
