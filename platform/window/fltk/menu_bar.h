// The menu bar of a frame, and the menus that drop from it.
#pragma once

#include <FL/Fl_Menu_Bar.H>

#include <deque>

#include "platform/window/fltk/views.h"

class MenuBar : public Viewing<Fl_Menu_Bar> {
public:
    MenuBar(const View& model, Box box);

    void SetItems(const std::vector<MenuItem>& items);
    void SetAttributes(USHORT id, USHORT attributes);
    Box Where(USHORT id) const;

    // Opens a menu for F10, or for Alt and a mnemonic. Returns when it has closed again.
    bool HandleKey();

    // Later, on the desktop's own thread, since a menu runs a loop of its own.
    void PopUp(Fl_Window& window, int x, int y);

    // Sees the keys of an open menu before FLTK does.
    static void PreviewKey();

private:
    int handle(int event) override;
    void draw() override;
    void Add(const std::vector<MenuItem>& items, bool inBar);
    void Open(const Fl_Menu_Item* first);

    std::vector<Fl_Menu_Item> entries;
    std::deque<std::string> labels; // one for each entry
};
