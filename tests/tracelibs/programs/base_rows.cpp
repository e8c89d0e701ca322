// ROWS SCENE: calls of ZZDOSZZZ and the base trace libraries, onto stand-ins.
#include <string_view>

#include "os2/errors.h"
#include "os2/lib/text_file.h"
#include "tests/programs/test_memory.h"
#include "tests/tracelibs/programs/wrapper_calls.h"

namespace {

using W = USHORT;
constexpr PVOID Null = nullptr;

void Transfers() {
    const auto text = PlaceAtEnd("abcdef", 6);
    CallApi("Dos32Read", ERROR_MORE_DATA, 3, text, 100, Place(4UL));
    CallApi("Dos32Read", NO_ERROR, 3, text, 100, Unreadable);
    CallApi("Dos16Write", ERROR_ACCESS_DENIED, W(3), ToFar16(text), W(2), Place16(W(0)));
    CallApi("Dos32SetFilePtrL", NO_ERROR, 3, 0x1122334455667788LL, 0, Null);
}

void Choices() {
    const auto name = Place("DIR");
    CallApi("Dos32QueryCurrentDir", NO_ERROR, 0, name, Null);
    CallApi("Dos32QueryCurrentDir", ERROR_BUFFER_OVERFLOW, 0, name, Null);
    const ULONG values[]{7, 8, 9};
    CallApi("Dos32QuerySysInfo", NO_ERROR, 5, 6, Place(values), 12);
    CallApi("Dos16Callback", 5, Null);
}

void Waits() {
    CallApi("Dos32WaitThread", NO_ERROR, Null, 0);
    CallApi("Dos32WaitThread", NO_ERROR, Null, 1);
    // Only the low byte of the wait flag counts, and the element is found through two pointers.
    const auto element = Place16("hi");
    const auto length = Place16(W(2));
    CallApi("Dos16ReadQueue", NO_ERROR, W(1), Null, length, Place16(element), W(0), W(0xFF00), Null,
            0);
}

void Messages() {
    CallApi("Dos32QueryMessageCP", ERROR_FILE_NOT_FOUND, Null, 9, Place("A.MSG"), Null, 0xBAD);
    CallApi("Dos32GetMessage", ERROR_FILE_NOT_FOUND, 0xBAD, Null, 0, Null, 4, 5, Null, Null);
}

void Gates() {
    const ULONG results[]{
        CallApi("Dos32ProtectClose", 77, 1, 2),      // 2.10
        CallApi("Dos16ProtectClose", 77, W(1), 2),   // 2.30
        CallApi("Dos32PerfSysCall", 77, 1, 2, 3, 4), // 2.40
        CallApi("Dos32AcquireSpinLock", 77, 1),      // with its group
    };
    for (const ULONG result : results)
        Print("%u ", W(result));
}

ULONG FindFirst(ULONG handle, ULONG level) {
    ResetTestMemory();
    return CallApi("Dos32FindFirst", NO_ERROR, Null, Place(handle), 0, Null, 0, Null, level);
}

// Only a search at level 3 has an EAOP2 at the start of its buffer.
void Searches() {
    for (const ULONG handle : {1, 2, 3})
        FindFirst(handle, handle == 2 ? 1 : 3);
    CallApi("Dos32FindClose", NO_ERROR, 1);
    CallApi("Dos32FindClose", ERROR_INVALID_HANDLE, 3);
    for (const ULONG handle : {1, 2, 3})
        CallApi("Dos32FindNext", ERROR_NO_MORE_FILES, handle, Place(ULONG(0)), 0, Null);
}

void TooManySearches() {
    for (ULONG handle = 1; handle <= 512; ++handle)
        FindFirst(handle, 1);
    FindFirst(512, 2);
    Print("full");
    FindFirst(513, 1);
}

} // namespace

int main(int, char** argv) {
    const struct {
        std::string_view name;
        void (*play)();
    } scenes[]{{"transfers", Transfers},
               {"choices", Choices},
               {"waits", Waits},
               {"messages", Messages},
               {"gates", Gates},
               {"searches", Searches},
               {"too-many-searches", TooManySearches}};
    ResetTestMemory();
    for (const auto& scene : scenes)
        if (scene.name == argv[1])
            scene.play();
    return 0;
}
