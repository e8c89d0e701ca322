// The widget that stands for each window.
#pragma once

#include <FL/Fl_Widget.H>

#include "platform/window/desktop.h"

struct View {
    HWND window;
    ViewKind kind;
    ULONG style;
    int group;
    std::string text;
    Fl_Widget* widget = nullptr;
    Picture picture = {}; // of a canvas or an icon
    bool checked = false;
    ULONG frameFlags = 0;
    bool edited = false;    // an entry field, since EM_QUERYCHANGED last asked
    int scrollPosition = 0; // of a scroll bar, as the window system last set or heard it
};

// A widget owns its view: FLTK deletes it later than the window goes, and may draw it until then.
template <class Widget>
class Viewing : public Widget {
public:
    Viewing(const View& model, Box box) : Widget(box.x, box.y, box.width, box.height), view(model) {
        view.widget = this;
        this->user_data(&view);
    }

    Box Bounds() const { return {this->x(), this->y(), this->w(), this->h()}; }

    View view;
};

inline View& ViewOf(const Fl_Widget* widget) {
    return *static_cast<View*>(widget->user_data());
}

Fl_Widget* CreateControl(const View& view, Box box);
void ShowText(View& view);

// Queues input for the window system, which gets it when FLTK is done with the present event.
void Report(const View& view, Gesture gesture, ULONG value = 0, int x = 0, int y = 0);
