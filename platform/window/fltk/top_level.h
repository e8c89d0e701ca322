// Frames and dialogs as X windows, and which of them has the keyboard.
#pragma once

#include <FL/Fl_Double_Window.H>

#include "platform/window/fltk/views.h"

class TopLevel : public Viewing<Fl_Double_Window> {
public:
    TopLevel(const View& model, Box bounds);
    ~TopLevel() override;

    void Show(TopLevel* owner);
    void Hide();
    void Place(Box bounds);
    void Activate();
    void Focus(Fl_Widget* control);

    // Routes an event of the user's, and keeps track of the focus.
    static int Dispatch(int event, Fl_Window* window);

    void resize(int x, int y, int width, int height) override;

    // The title bar shows the title again, or the window's being active.
    void Retitle();
    void SetFrameControls(ULONG flags);
    void Flash(bool flashing);
    void Minimize(bool minimized); // to an icon at the bottom of the screen, or back

    bool flashed = false; // its title bar looks the other way, while it flashes

    Fl_Widget* focused = nullptr;
    bool enabled = true;

private:
    static void FlashTimer(void* window);
    void draw() override;

    Fl_Window* titleBar = nullptr; // where the desktop draws the frame's controls
    Fl_Window* icon = nullptr;     // while it is minimized
    int handle(int event) override;
    void MoveToFront();
};

// The window that gets the keys: the last to be active of those that are enabled.
TopLevel* ActiveWindow();

// Each title bar shows again whether its window is the active one.
void RetitleAll();

// Whether the key of the present event was one of the window's own, rather than its control's.
bool HandleKey(TopLevel& window);

// The control that has the focus when a dialog first appears.
Fl_Widget* FirstTabStop(TopLevel& dialog);
