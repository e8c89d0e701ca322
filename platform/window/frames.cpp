// Window classes, and the standard frame with its menu, accelerators and client.
#include <cctype>
#include <map>
#include <tuple>

#include "os2/pm_help.h"
#include "os2/pm_menus.h"
#include "platform/core/guest_memory.h"
#include "platform/window/classes.h"
#include "platform/window/controls.h"
#include "platform/window/menus.h"
#include "platform/window/placement.h"
#include "platform/window/queues.h"
#include "platform/window/resources.h"

namespace pm {
namespace {

// Builds the standard frame window and routes what reaches it. WinCreateStdWindow checks its
// arguments, has CreateFrame make a hidden frame with the parts that the flags ask for, then adds
// the client and shows the frame last. Afterwards FrameInput turns gestures from the desktop into
// posted messages, trying the accelerators before it passes a key on as a character, and
// FrameProcedure hands commands, scrolling and closing to the client. The client and the menu are
// looked up by child id at each use, so a frame also works without them.
constexpr int ShellWidth = 640;
constexpr int ShellHeight = 420;

// The result of a forwarded message is the client's own. Without a client the same messages get
// the default handling, as does everything that is not listed here.
MRESULT FrameProcedure(Window& frame, const Message& message) {
    if (message.id == WM_SYSCOMMAND) {
        // Closing is posted as WM_CLOSE, which comes back to this procedure and goes on to the
        // client, so the program's own code decides what closing means. Other system commands end
        // here.
        if (SHORT1FROMMP(message.first) == SC_CLOSE)
            Post(frame, {WM_CLOSE});
        return nullptr;
    }
    if (message.id == WM_UPDATEFRAME) {
        UpdateFrameControls(frame);
        UpdateClientSize(frame);
        return MPFROMLONG(TRUE);
    }
    const bool isForClient = message.id == WM_COMMAND || message.id == WM_CLOSE ||
                             message.id == HM_QUERY_KEYS_HELP || message.id == WM_VSCROLL ||
                             message.id == WM_HSCROLL || message.id == WM_CONTROL;
    const WindowPointer client = isForClient ? FindChild(frame, FID_CLIENT) : nullptr;
    return client ? Send(*client, message) : DefaultProcedure(frame, message);
}

// Shift only tells the case of a letter, and tables list both.
bool Matches(const ACCEL& entry, USHORT flags, USHORT key) {
    // These bits must agree exactly, so a plain key does not set off an entry made for Ctrl. The
    // XOR leaves just the bits that differ.
    const USHORT telling = AF_CHAR | AF_VIRTUALKEY | AF_CONTROL | AF_ALT;
    if ((entry.fs ^ flags) & telling)
        return false;
    // Here 'a' typed with AF_SHIFT is compared as 'A', so the entry's own AF_SHIFT bit plays no
    // part. A virtual key has no case to carry Shift, so below that bit has to agree as well.
    if (flags & AF_CHAR)
        return entry.key == (flags & AF_SHIFT ? std::toupper(key) : key);
    return entry.key == key && !((entry.fs ^ flags) & AF_SHIFT);
}

// The menu is asked each time, so a program that disables an item also silences its accelerator.
// TRUE extends the search to submenus. A frame without a menu has nothing disabled.
bool IsDisabled(Window& frame, USHORT command) {
    const WindowPointer menu = FindChild(frame, FID_MENU);
    return menu &&
           Send(*menu, {MM_QUERYITEMATTR, MPFROM2SHORT(command, TRUE), MPFROMLONG(MIA_DISABLED)});
}

struct FrameInput {
    // Size changes and minimizing are dealt with first and never reach the accelerators, since
    // their value holds no key.
    void operator()(Window& frame, const Input& input) const {
        if (input.gesture == Gesture::Resize)
            return UpdateClientSize(frame);
        if (input.gesture == Gesture::Minimize || input.gesture == Gesture::Restore)
            return TellMinimized(frame, input.gesture == Gesture::Minimize);
        // A frame without a table gets an empty list. The conditional yields a copy of the table,
        // so the loop does not depend on the stored one while IsDisabled sends messages.
        const std::vector<ACCEL>* accelerators = FindAccelTable(frame.accelTable);
        for (const ACCEL& entry : accelerators ? *accelerators : std::vector<ACCEL>{}) {
            // The value packs the flags in its low 16 bits and the key in the high ones. A
            // disabled entry is skipped rather than ending the search, so a later entry may still
            // match, or the key goes on as a character.
            if (Matches(entry, USHORT(input.value), input.value >> 16) &&
                !IsDisabled(frame, entry.cmd))
                return Post(frame,
                            {WM_COMMAND, MPFROMLONG(entry.cmd), MPFROMLONG(CMDSRC_ACCELERATOR)});
        }
        if (input.gesture == Gesture::Key)
            PostCharacter(frame, USHORT(input.value), input.value >> 16);
    }

    // A key that is no accelerator goes to the window with the focus, or else to the client.
    static void PostCharacter(Window& frame, USHORT flags, USHORT key) {
        WindowPointer target = FindChild(frame, FID_CLIENT);
        // The focus counts only if its window lies within this frame; the focus of another frame
        // must not receive this one's keys.
        if (const WindowPointer focus = FirstWindowWhere([&](const Window& window) {
                return window.handle == FocusWindow() && &TopLevelOf(window) == &frame;
            }))
            target = focus;
        if (!target)
            return;
        const USHORT fs = (flags & AF_CHAR ? KC_CHAR : 0) |
                          (flags & AF_VIRTUALKEY ? KC_VIRTUALKEY : 0) |
                          (flags & AF_SHIFT ? KC_SHIFT : 0) | (flags & AF_CONTROL ? KC_CTRL : 0) |
                          (flags & AF_ALT ? KC_ALT : 0);
        // Just one of the two codes is filled in, and the KC flags tell the receiver which. Ctrl
        // with 'a' gives KC_CHAR and KC_CTRL, character 0x61 and virtual key 0.
        const USHORT character = flags & AF_CHAR ? key : 0;
        const USHORT virtualKey = flags & AF_VIRTUALKEY ? key : 0;
        constexpr ULONG RepeatCount = 1;
        Post(*target,
             {WM_CHAR, MPFROMLONG(fs | RepeatCount << 16), MPFROM2SHORT(character, virtualKey)});
    }
};

bool LoadAccelerators(Window& frame, HMODULE module, ULONG id) {
    frame.accelTable = LoadAccelTable(module, id);
    return frame.accelTable;
}

// A part that was not asked for counts as loaded. The first one that fails stops the rest, and
// CreateFrame then gives up the whole frame.
bool LoadParts(Window& frame, ULONG flags, HMODULE module, ULONG id) {
    return (!(flags & FCF_MENU) || LoadMenu(frame, module, id)) &&
           (!(flags & FCF_ACCELTABLE) || LoadAccelerators(frame, module, id)) &&
           (!(flags & FCF_ICON) || LoadIcon(frame.handle, module, id));
}

} // namespace

// The desktop draws a frame's title bar, system menu and buttons, and shows those that are still
// the frame's children: a program may take them away, to the object window.
void UpdateFrameControls(Window& frame) {
    ULONG flags = 0;
    const auto has = [&](ULONG id) {
        const WindowPointer control = FindChild(frame, id);
        return control && !control->parked;
    };
    if (has(FID_TITLEBAR))
        flags |= FCF_TITLEBAR;
    if (has(FID_SYSMENU))
        flags |= FCF_SYSMENU;
    // One child stands for both buttons, so the creation flags must tell which of them to show.
    if (has(FID_MINMAX))
        flags |= frame.frameFlags & (FCF_MINBUTTON | FCF_MAXBUTTON);
    OnDesktop()->SetFrameControls(frame.handle, flags);
}

WindowPointer CreateFrame(ULONG style, ULONG flags, const std::string& title, HMODULE module,
                          ULONG id, Box box) {
    // WS_VISIBLE is held back so that the frame does not appear before its parts and client exist;
    // WinCreateStdWindow shows it at the end.
    const WindowPointer frame =
        CreateWindow(nullptr, id, {ViewKind::Frame, box, title, style & ~WS_VISIBLE, flags});
    frame->className = "#1";
    frame->procedure = FrameProcedure;
    frame->builtIn = FrameProcedure;
    frame->onInput = FrameInput{};
    frame->frameFlags = flags;
    if (!LoadParts(*frame, flags, module, id)) {
        DestroyWindow(*frame);
        return nullptr;
    }
    for (const auto& [flag, barId, barStyle] :
         {std::tuple{FCF_VERTSCROLL, FID_VERTSCROLL, SBS_VERT},
          std::tuple{FCF_HORZSCROLL, FID_HORZSCROLL, SBS_HORZ}}) {
        if (flags & flag) {
            const Box along = barStyle == SBS_VERT ? Box{0, 0, ScrollBarWidth, 2 * ScrollBarWidth}
                                                   : Box{0, 0, 2 * ScrollBarWidth, ScrollBarWidth};
            const WindowPointer bar =
                CreateControl(*frame, barId, {ViewKind::ScrollBar, along, "", barStyle});
            bar->className = "#8";
            // With the frame as owner, the bar's scroll messages have a way to FrameProcedure,
            // which passes them to the client.
            bar->owner = frame->handle;
        }
    }
    // The controls that the desktop draws are windows too, which stand for them.
    const std::pair<ULONG, ULONG> controls[] = {{FCF_TITLEBAR, FID_TITLEBAR},
                                                {FCF_SYSMENU, FID_SYSMENU},
                                                {FCF_MINBUTTON | FCF_MAXBUTTON, FID_MINMAX}};
    for (const auto& [flag, controlId] : controls) {
        // Either button flag is enough to create the single FID_MINMAX child.
        if (flags & flag) {
            const WindowPointer control =
                CreateWindow(frame.get(), controlId, {ViewKind::Text, {}, title});
            control->className = controlId == FID_TITLEBAR ? "#9" : "#4";
            OnDesktop()->Hide(control->handle);
        }
    }
    return frame;
}

} // namespace pm

using namespace pm;

HWND WinCreateStdWindow(HWND, ULONG style, ULONG* frameFlags, PCSZ clientClass, PCSZ title,
                        ULONG clientStyle, HMODULE module, ULONG id, HWND* clientHandle) {
    const Locked locked;
    if (!CurrentQueue())
        return Fail(PMERR_NO_MSG_QUEUE);
    ULONG flags;
    const std::string name = ClassNameOf(clientClass);
    const WindowClass* kind = name.empty() ? nullptr : FindClass(name);
    // A null class is allowed and gives a frame without a client, but a class that was named must
    // exist.
    if (!ReadGuest(frameFlags, flags) || (clientClass && !kind))
        return Fail(PMERR_PARAMETER_OUT_OF_RANGE);
    const std::optional<std::string> titleText = OptionalText(title);
    if (!titleText)
        return Fail(PMERR_INVALID_STRING_PARM);

    // Without the shell's position a frame has no size until the program gives it one.
    const Box box = flags & FCF_SHELLPOSITION ? CenteredOnScreen(ShellWidth, ShellHeight) : Box{};
    const WindowPointer frame = CreateFrame(style, flags, *titleText, module, id, box);
    if (!frame)
        return NULLHANDLE;
    // Measured only now, because the menu and scroll bars that CreateFrame added take room from
    // the client.
    const Box inside = ClientBoxOf(*frame);
    const WindowPointer client = kind ? CreateOfClass(frame.get(), name, *kind, FID_CLIENT,
                                                      clientStyle | WS_VISIBLE, inside, "", nullptr)
                                      : nullptr;
    if (kind && !client) {
        DestroyWindow(*frame);
        return NULLHANDLE;
    }
    // If the client's handle cannot be delivered, the frame is taken down again, so a failed call
    // leaves no window behind. Without a client NULLHANDLE is written.
    if (clientHandle && !WriteGuest(clientHandle, client ? client->handle : NULLHANDLE)) {
        DestroyWindow(*frame);
        return Fail(PMERR_PARAMETER_OUT_OF_RANGE);
    }
    if (style & WS_VISIBLE)
        ShowWindow(*frame);
    return frame->handle;
}
