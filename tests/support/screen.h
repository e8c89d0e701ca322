// An X display of its own for one test, without a window manager, and a user sitting at it.
#pragma once

#include <cstdint>

#include "tests/support/sandbox.h"

// What cannot be done, or does not come about, throws: the steps after it would make no sense.
class Screen {
public:
    static constexpr int Width = 1024;
    static constexpr int Height = 768;

    // The processes that the sandbox starts from now on use this display.
    explicit Screen(Sandbox& sandbox);
    ~Screen();

    // Waits until the window with this title has the keyboard.
    void Await(const std::string& title);

    // Names of keys, separated by blanks: "ctrl+b Tab Up Return".
    void Press(const std::string& keys);
    void Type(const std::string& text);

    // In the window that has the keyboard, from its top left corner.
    void Click(int x, int y);

    // Of the window that has the keyboard: "x,y widthxheight", from the top left of the screen.
    std::string Geometry();

    // 0xRRGGBB, row by row from the top.
    std::vector<uint32_t> Pels() const;

private:
    Outcome Xdotool(Sandbox::Arguments arguments);
    void Act(const Sandbox::Arguments& arguments);

    Sandbox& sandbox;
    fs::path folder;
    Process server;
};
