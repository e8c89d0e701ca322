// Windows: the table of them, their making and their end.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "os2/pm_windows.h"
#include "platform/window/system.h"

namespace pm {

struct Queue;
struct Window;
using WindowPointer = std::shared_ptr<Window>;

struct Message {
    ULONG id;
    MPARAM first = nullptr;
    MPARAM second = nullptr;
};

using Procedure = std::function<MRESULT(Window&, const Message&)>;

// A window, and its view, last as long as anything points to them. Destroying one only takes its
// handle away and hides it, so code that has called a program can go on using what it holds.
struct Window : std::enable_shared_from_this<Window> {
    ~Window();

    HWND handle;
    ULONG id;
    ViewKind kind;
    ULONG style;
    int group;
    WindowPointer parent; // none for a frame or a dialog
    HWND owner = NULLHANDLE;
    std::shared_ptr<Queue> queue;
    bool destroyed = false;
    std::string className;         // as the program named it: "#1" for a frame
    std::vector<BYTE> words;       // the class's window words, of which QWL_USER is the first
    HWND ownerOfTree = NULLHANDLE; // the owner that WinSetOwner gave a child
    std::map<ULONG, std::string> presentationParameters;
    bool unshown = false;   // drawn on since it was last shown
    bool updating = true;   // WinEnableWindowUpdate
    ULONG frameFlags = 0;   // the FCF_ flags that a frame was made with
    LHANDLE accelTable = 0; // of a frame
    bool created = true;    // false until WM_CREATE has been answered, and no WM_SIZE comes before
    Box restored = {};      // where a maximized frame was
    bool parked = false;    // visible before WinSetParent took it to the object window
    PFNWP guestProcedure = nullptr; // the program's, where it gave one
    Procedure builtIn;              // what WinDefWindowProc does for it

    // Both run on the window's own thread.
    Procedure procedure;
    std::function<void(Window&, const Input&)> onInput;

    // A frame or a dialog.
    HWND helpInstance = NULLHANDLE;
    bool dismissed = false;
    ULONG result = 0;
    std::vector<HWND> blocks; // the windows that wait for this modal one
    int blockedCount = 0;
    bool neverBlocked = false;

    // A client. The picture has the size that the last WM_SIZE told.
    Picture picture;
    RECTL invalid = {};
};

// The top level window that was last shown or activated, and the window with the keyboard.
HWND& ActiveWindow();
HWND& FocusWindow();

// Sets the thread's last error when there is no such window.
WindowPointer FindWindow(HWND handle);

WindowPointer FindChild(const Window& parent, ULONG id);
std::vector<WindowPointer> WindowsWhere(const std::function<bool(const Window&)>& condition);
WindowPointer FirstWindowWhere(const std::function<bool(const Window&)>& condition);
Window& TopLevelOf(Window& window);
const Window& TopLevelOf(const Window& window);
std::vector<WindowPointer> ChildrenOf(const Window& parent);

// Relative to the top level window's top left corner, as the desktop places views.
Box BoxInTopLevel(const Window& window);

// The window belongs to the calling thread, which must have a queue.
WindowPointer CreateWindow(Window* parent, ULONG id, const ViewPlan& plan);

void DestroyWindow(Window& window);
void DiscardWindow(Window& window); // the same without telling the program

// Keeps input from the owner, and from the thread's other windows, until `modal` is hidden.
void BlockOthers(Window& modal);
void UnblockOthers(Window& modal);
void HideWindow(Window& window);
void ShowWindow(Window& window);

void EnableWindow(Window& window, bool enable);

Procedure GuestProcedure(PFNWP procedure);
MRESULT DefaultProcedure(Window& window, const Message& message);

// Runs the body of an entry under the lock. An unknown handle makes the result 0.
template <class Body>
auto WithWindow(HWND handle, Body body) {
    const Locked locked;
    const WindowPointer window = FindWindow(handle);
    return window ? body(*window) : decltype(body(*window)){};
}

} // namespace pm
