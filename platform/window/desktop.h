// The border between the window system and the shared object that puts it on the screen.
//
// The desktop shows a view for each window, moves the focus, and reports what the user does. It
// knows nothing of messages and never runs a program's code. All text is in code page 437.
#pragma once

#include <string>
#include <vector>

#include "os2/pm.h"

// Unlike a RECTL, a box is measured from the top left.
struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct Pel {
    BYTE red;
    BYTE green;
    BYTE blue;
    BYTE alpha;
};

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Pel> pels; // the top row comes first
};

inline constexpr char FontName[] = "DejaVu Sans";
inline constexpr int TextSize = 13;
inline constexpr int MenuBarHeight = 28;
inline constexpr int TitleBarHeight = 22;

enum class ViewKind {
    Frame,
    Dialog,
    MenuBar,
    Canvas,
    Text,
    Heading,
    Icon,
    Symbol, // of a message box; its style is the MB_ icon
    PushButton,
    CheckBox,
    RadioButton,
    EntryField,
    SpinButton,
    TextArea,
    List,
    ScrollBar, // vertical when it is taller than it is wide
};

struct ViewPlan {
    ViewKind kind;
    Box box = {};
    std::string text = {};
    ULONG style = 0;
    ULONG frameFlags = 0; // the FCF_ controls of a frame, which the desktop draws above it
};

struct MenuItem {
    USHORT style;
    USHORT attributes;
    USHORT id;
    std::string text;
    std::vector<MenuItem> items;
};

enum class Gesture {
    Click,
    StepUp,
    StepDown,
    Select, // a line of a list
    Choose, // the same with Enter or a double click
    Pick,   // the value is a menu item
    Help,   // for the window, or for the menu item in the value
    Key,    // the value holds the fs and key of an ACCEL
    Escape,
    Close,
    Resize,
    Pointer,  // the value is the WM_ message of a mouse button or a move
    Scroll,   // the value is the SB_ command in the low word and the position in the high one
    Minimize, // of a frame, which the desktop has put away as an icon
    Restore,  // the same, back from the icon
};

struct Input {
    HWND window;
    Gesture gesture;
    ULONG value = 0;
    int x = 0; // of a pointer, from the top left of the view
    int y = 0;
};

// Takes the em square to pels, with y upwards.
struct Transform {
    double xx, xy, yx, yy;
};

struct Glyph {
    Box box;            // relative to the pen, with y downwards
    double advance = 0; // in ems
    std::vector<BYTE> coverage;
};

// Every call must lie between Lock and Unlock.
class Desktop {
public:
    virtual void Lock() = 0;
    virtual void Unlock() = 0;

    // Once the connection to the display is lost, the process is told to end (SIGHUP), and the
    // desktop must not be used again: the window system goes on without one.
    virtual bool IsLost() = 0;

    // A frame or a dialog has no parent, and starts hidden. Controls of one group share a number.
    virtual void Create(HWND window, HWND parent, int group, const ViewPlan& plan) = 0;
    virtual void Destroy(HWND window) = 0; // once it is hidden and has no children
    virtual void Show(HWND window, HWND owner) = 0;
    virtual void Hide(HWND window) = 0;
    virtual void Place(HWND window, Box box) = 0;
    virtual Box Where(HWND window) = 0; // without a window, the screen
    virtual void Enable(HWND window, bool enabled) = 0;
    virtual void Focus(HWND window) = 0;

    virtual void SetText(HWND window, const std::string& text) = 0;
    virtual std::string Text(HWND window) = 0;
    virtual void AppendText(HWND textArea, const std::string& text) = 0;
    virtual void SetWrap(HWND textArea, bool wrap) = 0;
    virtual void LimitText(HWND entryField, int length) = 0;
    virtual bool TakeChange(HWND entryField) = 0;
    virtual void SetTextColor(HWND text, Pel color) = 0;
    virtual void SetCheck(HWND button, bool checked) = 0;
    virtual void SetLines(HWND list, const std::vector<std::string>& lines, int selected) = 0;
    virtual void SetScroll(HWND bar, int position, int first, int last, int visible) = 0;
    virtual void SetIcon(HWND window, const Picture& icon) = 0;
    virtual void SetFrameControls(HWND frame, ULONG flags) = 0; // which FCF_ controls it shows
    virtual void Flash(HWND frame, bool flashing) = 0;          // its title bar, until stopped
    virtual void Minimize(HWND frame, bool minimized) = 0;      // as an icon, or back

    virtual void SetMenu(HWND menuBar, const std::vector<MenuItem>& items) = 0;
    virtual void SetMenuAttributes(HWND menuBar, USHORT id, USHORT attributes) = 0;
    virtual Box WhereInMenuBar(HWND menuBar, USHORT id) = 0;
    // A menu made without a parent pops up at a point from the top left of a top level window.
    virtual void PopUp(HWND menu, HWND topLevel, int x, int y) = 0;

    virtual void Present(HWND canvas, const Picture& picture, Box changed) = 0;

    // One of the SPTR_ shapes, in every window; 0 hides the pointer. Where it is on the screen.
    virtual void SetPointer(int shape) = 0;
    virtual Box PointerPosition() = 0;
    virtual bool IsKeyDown(USHORT virtualKey) = 0; // a VK_ code, the mouse buttons among them

    // The room that text needs when it is wrapped to a width. A long word makes it wider.
    virtual Box Measure(const std::string& text, int width) = 0;
    virtual Glyph Render(char character, const Transform& transform, bool hollow) = 0;

protected:
    ~Desktop() = default;
};

// Runs on the desktop's own thread, which holds no lock and takes no more input meanwhile.
using InputHandler = void (*)(const Input& input);

// The one export of the shared object. Returns null when there is no display.
extern "C" Desktop* OpenDesktop(InputHandler handler);
