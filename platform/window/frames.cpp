// Window classes, and the standard frame with its menu, accelerators and client.
#include <cctype>
#include <map>

#include "os2/pm_help.h"
#include "os2/pm_menus.h"
#include "platform/core/address_space.h"
#include "platform/window/menus.h"
#include "platform/window/placement.h"
#include "platform/window/queues.h"
#include "platform/window/resources.h"

namespace pm {
namespace {

constexpr int ShellWidth = 640;
constexpr int ShellHeight = 420;

std::map<std::string, PFNWP> classes;

MRESULT FrameProcedure(Window& frame, const Message& message) {
    const bool isForClient =
        message.id == WM_COMMAND || message.id == WM_CLOSE || message.id == HM_QUERY_KEYS_HELP;
    const WindowPointer client = isForClient ? FindChild(frame, FID_CLIENT) : nullptr;
    return client ? Send(*client, message) : DefaultProcedure(frame, message);
}

// Shift only tells the case of a letter, and tables list both.
bool Matches(const ACCEL& entry, USHORT flags, USHORT key) {
    const USHORT telling = AF_CHAR | AF_VIRTUALKEY | AF_CONTROL | AF_ALT;
    if ((entry.fs ^ flags) & telling)
        return false;
    if (flags & AF_CHAR)
        return entry.key == (flags & AF_SHIFT ? std::toupper(key) : key);
    return entry.key == key && !((entry.fs ^ flags) & AF_SHIFT);
}

bool IsDisabled(Window& frame, USHORT command) {
    const WindowPointer menu = FindChild(frame, FID_MENU);
    return menu &&
           Send(*menu, {MM_QUERYITEMATTR, MPFROM2SHORT(command, TRUE), MPFROMLONG(MIA_DISABLED)});
}

struct FrameInput {
    std::vector<ACCEL> accelerators;

    void operator()(Window& frame, const Input& input) const {
        if (input.gesture == Gesture::Resize)
            return UpdateClientSize(frame);
        for (const ACCEL& entry : accelerators) {
            if (Matches(entry, USHORT(input.value), input.value >> 16) &&
                !IsDisabled(frame, entry.cmd))
                return Post(frame,
                            {WM_COMMAND, MPFROMLONG(entry.cmd), MPFROMLONG(CMDSRC_ACCELERATOR)});
        }
    }
};

bool LoadAccelerators(Window& frame, HMODULE module, ULONG id) {
    std::optional<Resource> table = LoadResource(module, RT_ACCELTABLE, id);
    if (!table)
        return false;
    FrameInput input;
    input.accelerators.resize(table->Read<ACCELTABLE>(offsetof(ACCELTABLE, aaccel)).cAccel);
    for (ACCEL& entry : input.accelerators)
        entry = table->Read<ACCEL>();
    frame.onInput = input;
    return table->IsSound();
}

bool LoadParts(Window& frame, ULONG flags, HMODULE module, ULONG id) {
    return (!(flags & FCF_MENU) || LoadMenu(frame, module, id)) &&
           (!(flags & FCF_ACCELTABLE) || LoadAccelerators(frame, module, id)) &&
           (!(flags & FCF_ICON) || LoadIcon(frame.handle, module, id));
}

// Null when the procedure refuses.
WindowPointer CreateClient(Window& frame, PFNWP procedure) {
    const int top = FindChild(frame, FID_MENU) ? MenuBarHeight : 0;
    const WindowPointer client = CreateWindow(
        &frame, FID_CLIENT, {ViewKind::Canvas, {0, top, ShellWidth, ShellHeight - top}});
    client->procedure = GuestProcedure(procedure);
    return Send(*client, {WM_CREATE}) ? nullptr : client;
}

} // namespace
} // namespace pm

using namespace pm;

// Every client is painted again when its size changes, and has room for QWL_USER.
BOOL WinRegisterClass(HAB, PCSZ name, PFNWP procedure, ULONG, ULONG) {
    const Locked locked;
    if (!IsReadableString(name) || !procedure)
        return Fail(PMERR_PARAMETER_OUT_OF_RANGE);
    classes[name] = procedure;
    return TRUE;
}

HWND WinCreateStdWindow(HWND, ULONG style, ULONG* frameFlags, PCSZ clientClass, PCSZ title, ULONG,
                        HMODULE module, ULONG id, HWND* clientHandle) {
    const Locked locked;
    if (!CurrentQueue())
        return Fail(PMERR_NO_MSG_QUEUE);
    if (!IsReadable(frameFlags) || !IsWritable(clientHandle) || !IsReadableString(clientClass) ||
        !classes.contains(clientClass))
        return Fail(PMERR_PARAMETER_OUT_OF_RANGE);

    const WindowPointer frame = CreateWindow(
        nullptr, id,
        {ViewKind::Frame, CenteredOnScreen(ShellWidth, ShellHeight), TextOrNothing(title), style});
    frame->procedure = FrameProcedure;
    frame->onInput = FrameInput{};
    const WindowPointer client = LoadParts(*frame, *frameFlags, module, id)
                                     ? CreateClient(*frame, classes[clientClass])
                                     : nullptr;
    if (!client) {
        DestroyWindow(*frame);
        return NULLHANDLE;
    }
    *clientHandle = client->handle;
    if (style & WS_VISIBLE)
        ShowWindow(*frame);
    return frame->handle;
}
