// Dynamic data exchange between the windows of this process; those of other processes are out of
// its reach here, so a conversation finds only servers among the program's own windows.
#include <cstring>

#include "os2/pm_dde.h"
#include "os2/pm_messages.h"
#include "platform/core/guest_memory.h"
#include "platform/window/graphics_calls.h"
#include "platform/window/queues.h"

namespace pm {
namespace {

constexpr ULONG LongestName = 255;

// The block lies in the program's memory, and lasts until every window has answered.
struct InitiateBlock {
    InitiateBlock(const std::string& application, const std::string& topic,
                  const CONVCONTEXT* context)
        : block(sizeof(DDEINIT) + sizeof(CONVCONTEXT) + 2 * (LongestName + 1)) {
        if (!block.data)
            return;
        constexpr ULONG NamesAt = sizeof(DDEINIT) + sizeof(CONVCONTEXT);
        char* names = block.As<char>() + NamesAt;
        const DDEINIT init{sizeof(DDEINIT), names, names + application.size() + 1,
                           context ? ULONG(sizeof(DDEINIT)) : 0};
        std::string bytes(NamesAt, '\0');
        std::memcpy(bytes.data(), &init, sizeof init);
        if (context)
            std::memcpy(bytes.data() + sizeof(DDEINIT), context, sizeof(CONVCONTEXT));
        bytes += application + '\0' + topic + '\0';
        isReady = block.Store(bytes.data(), bytes.size());
    }
    GuestBlock block;
    bool isReady = false;
};

bool ReadNames(PCSZ application, PCSZ topic, const CONVCONTEXT* context, std::string& first,
               std::string& second, CONVCONTEXT& copy) {
    return (!application || ReadGuestString(application, first, LongestName)) &&
           (!topic || ReadGuestString(topic, second, LongestName)) &&
           (!context || ReadGuest(context, copy));
}

} // namespace
} // namespace pm

using namespace pm;

// Every top level window hears of it, the client's own among them, as on OS/2.
BOOL WinDdeInitiate(LHANDLE client, PCSZ application, PCSZ topic, const CONVCONTEXT* context) {
    std::string first, second;
    CONVCONTEXT copy{};
    if (!ReadNames(application, topic, context, first, second, copy))
        return Fail(PMERR_PARAMETER_OUT_OF_RANGE);
    const Locked locked;
    if (!FindWindow(client))
        return FALSE;
    const InitiateBlock block(first, second, context ? &copy : nullptr);
    if (!block.isReady)
        return Fail(PMERR_HEAP_OUT_OF_MEMORY);
    for (const WindowPointer& window :
         WindowsWhere([](const Window& each) { return !each.parent && !each.destroyed; }))
        Send(*window, {WM_DDE_INITIATE, MPFROMLONG(client), block.block.data});
    return TRUE;
}

void* WinDdeRespond(LHANDLE client, LHANDLE server, PCSZ application, PCSZ topic,
                    const CONVCONTEXT* context) {
    std::string first, second;
    CONVCONTEXT copy{};
    if (!ReadNames(application, topic, context, first, second, copy))
        return MPFROMLONG(Fail(PMERR_PARAMETER_OUT_OF_RANGE));
    const Locked locked;
    const WindowPointer window = FindWindow(client);
    if (!window)
        return nullptr;
    const InitiateBlock block(first, second, context ? &copy : nullptr);
    if (!block.isReady)
        return MPFROMLONG(Fail(PMERR_HEAP_OUT_OF_MEMORY));
    return Send(*window, {WM_DDE_INITIATEACK, MPFROMLONG(server), block.block.data});
}

// The data is shared memory, which stays the receiver's to free: here it already has it.
BOOL WinDdePostMsg(LHANDLE to, LHANDLE from, ULONG message, DDESTRUCT* data, ULONG) {
    const Locked locked;
    const WindowPointer window = FindWindow(to);
    if (!window)
        return FALSE;
    Post(*window, {message, MPFROMLONG(from), data});
    return TRUE;
}
