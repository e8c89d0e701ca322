/*
 * Keeps the program's hooks in one list and calls the fitting ones as a message passes. Setting
 * and releasing change the list under the lock, while a run first gathers the matching procedures
 * and then calls them with the lock let go, until one answers true. What a hook is shown must lie
 * in the program's memory, so the send hooks get a temporary copy of their message.
 */
#include "platform/window/hooks.h"

#include <algorithm>
#include <vector>

#include "os2/errors.h"
#include "os2/memory.h"
#include "platform/core/guest_calls.h"
#include "platform/core/guest_memory.h"
#include "platform/core/process.h"
#include "platform/core/threads.h"
#include "platform/window/queues.h"

namespace pm {
namespace {

struct Hook {
    TID thread; // 0 for every thread
    LONG type;
    PFN procedure;
};

// The list is never deleted, so it stays usable while static objects are torn down at exit.
std::vector<Hook>& Hooks() {
    static auto& hooks = *new std::vector<Hook>;
    return hooks;
}

HAB AnchorOfThread() {
    // Process 5 and thread 2 give 0x50002.
    return CurrentProcessId() << 16 | CurrentThreadId();
}

// The newest hook is called first, and the first to answer true ends the chain.
std::vector<PFN> HooksFor(LONG type) {
    std::vector<PFN> found;
    for (const Hook& hook : Hooks()) {
        if (hook.type == type && (!hook.thread || hook.thread == CurrentThreadId()))
            found.insert(found.begin(), hook.procedure);
    }
    return found;
}

template <class... Arguments>
bool RunChain(LONG type, Arguments... arguments) {
    // The loop runs over a copy, so a hook may set or release hooks without upsetting it. One
    // released midway is still called in this run.
    for (const PFN hook : HooksFor(type)) {
        const Unlocked unlocked;
        using Function = BOOL (*)(HAB, Arguments...);
        if (CallGuest(reinterpret_cast<Function>(hook), AnchorOfThread(), arguments...))
            return true;
    }
    return false;
}

// The program's memory for what a hook is shown, which lasts as long as the call.
template <class T>
struct GuestCopy {
    explicit GuestCopy(const T& value) {
        PVOID block;
        if (DosAllocMem(&block, sizeof value, PAG_COMMIT | PAG_READ | PAG_WRITE) == NO_ERROR) {
            pointer = static_cast<T*>(block);
            // Another thread of the program may free any of its memory, this block too.
            if (!WriteGuest(pointer, value)) {
                DosFreeMem(block);
                pointer = nullptr;
            }
        }
    }
    ~GuestCopy() {
        if (pointer)
            DosFreeMem(pointer);
    }
    T* pointer = nullptr;
};

TID ThreadOfHook(HMQ queue) {
    // The low 16 bits of a queue handle are its thread: 0x40000003 is thread 3. A null queue gives
    // 0, which stands for every thread.
    return queue == HMQ_CURRENT ? CurrentThreadId() : queue ? TID(queue & 0xFFFF) : 0;
}

bool IsServed(LONG type) {
    return type == HK_SENDMSG || type == HK_INPUT || type == HK_MSGFILTER;
}

} // namespace

bool RunInputHooks(QMSG* message, bool removed) {
    return RunChain(HK_INPUT, message, ULONG(removed ? PM_REMOVE : PM_NOREMOVE));
}

bool RunFilterHooks(QMSG* message, LONG filter) {
    return RunChain(HK_MSGFILTER, message, filter);
}

void RunSendHooks(HWND window, const Message& message) {
    if (HooksFor(HK_SENDMSG).empty())
        return;
    // The structure takes the second parameter before the first.
    const GuestCopy<SMHSTRUCT> copy({message.second, message.first, message.id, window, 0});
    // The answer is dropped: a hook that says true ends the chain but cannot stop the send.
    // Without memory for the copy, the hooks are passed over and the send goes on.
    if (copy.pointer)
        RunChain(HK_SENDMSG, copy.pointer, BOOL(FALSE));
}

} // namespace pm

using namespace pm;

// Journal, help and the other kinds of hook are not served here, and are refused.
BOOL WinSetHook(HAB, HMQ queue, LONG type, PFN hook, HMODULE) {
    const Locked locked;
    if (!IsServed(type))
        return Fail(PMERR_PARAMETER_OUT_OF_RANGE);
    if (!hook)
        return Fail(PMERR_PARAMETER_OUT_OF_RANGE);
    if (queue == HMQ_CURRENT && !CurrentQueue())
        return Fail(PMERR_NO_MSG_QUEUE);
    Hooks().push_back({ThreadOfHook(queue), type, hook});
    return TRUE;
}

BOOL WinReleaseHook(HAB, HMQ queue, LONG type, PFN hook, HMODULE) {
    const Locked locked;
    const TID thread = ThreadOfHook(queue);
    // All three values must match those given to WinSetHook. A hook that was set twice is in the
    // list twice and needs two releases; the older entry goes first.
    const auto found = std::ranges::find_if(Hooks(), [&](const Hook& each) {
        return each.thread == thread && each.type == type && each.procedure == hook;
    });
    if (found == Hooks().end())
        return Fail(PMERR_PARAMETER_OUT_OF_RANGE);
    Hooks().erase(found);
    return TRUE;
}

BOOL WinCallMsgFilter(HAB, QMSG* message, ULONG filter) {
    const Locked locked;
    return RunFilterHooks(message, filter);
}
