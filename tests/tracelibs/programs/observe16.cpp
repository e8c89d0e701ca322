// OBSERVE16: makes the 16-bit calls with which a text-window program starts, from a stack of 2 KB,
// and prints all that the caller can see afterwards: its registers, the flags and how much of its
// stack the call used. The calls go to the system, traced or not.
#include <cstring>

#include "os2/exceptions.h"
#include "os2/files16.h"
#include "os2/keyboard.h"
#include "os2/lib/call16.h"
#include "os2/lib/text_file.h"
#include "os2/mouse.h"
#include "os2/process.h"
#include "os2/segments.h"
#include "os2/system.h"
#include "os2/video.h"
#include "tests/tracelibs/programs/wrapper_calls.h"

namespace {

// The arithmetic flags and DF; what else a call may change, such as IF, the caller cannot set.
constexpr USHORT SeenFlags = 0x0CD5;

// Observe("Dos16Close", Dos16Close, USHORT(3)), with the arguments laid out as for Call16.
template <class Result, class... Parameters>
void Observe(PCSZ label, Result (*entry)(Parameters...),
             std::type_identity_t<Parameters>... arguments) {
    constexpr ULONG bytes = (0 + ... + sizeof(Parameters));
    BYTE block[bytes + 1]{};
    [[maybe_unused]] BYTE* next = block + bytes;
    (std::memcpy(next -= sizeof arguments, &arguments, sizeof arguments), ...);
    const Seen16 seen = ObserveEntry16(AddressOf16(entry), block, bytes);
    Print("%s: ax %04X bx %04X cx %04X dx %04X si %04X di %04X bp %04X sp %04X ds %04X es %04X "
          "flags %04X\n",
          label, seen.ax, seen.bx, seen.cx, seen.dx, seen.si, seen.di, seen.bp, seen.sp, seen.ds,
          seen.es, seen.flags & SeenFlags);
    const USHORT* high = seen.highHalves;
    Print("%s: high halves eax %04X ecx %04X ebx %04X esi %04X edi %04X ebp %04X\n", label, high[0],
          high[1], high[2], high[3], high[4], high[5]);
    Print("%s: stack %lu for %lu\n", label, seen.stackUsed, bytes);
}

alignas(4) USHORT version, type, attributes, mouse;
alignas(4) BYTE mode;
alignas(4) SEL global, local;
alignas(4) Pointer16 previous;
alignas(4) VIOMODEINFO video;
alignas(4) KBDINFO keyboard;

} // namespace

int main() {
    Observe("Dos16GetVersion", Dos16GetVersion, ToFar16(&version));
    Observe("Dos16GetMachineMode", Dos16GetMachineMode, ToFar16(&mode));
    Observe("Dos16ReallocSeg", Dos16ReallocSeg, 0x100, SEL(0));
    Observe("Dos16QHandType", Dos16QHandType, 1, ToFar16(&type), ToFar16(&attributes));
    Observe("Dos16SetVec", Dos16SetVec, 99, Pointer16{}, ToFar16(&previous));
    Observe("Dos16GetInfoSeg", Dos16GetInfoSeg, ToFar16(&global), ToFar16(&local));
    video.cb = sizeof video;
    Observe("Vio16GetMode", Vio16GetMode, ToFar16(&video), 0);
    keyboard.cb = sizeof keyboard;
    Observe("Kbd16GetStatus", Kbd16GetStatus, ToFar16(&keyboard), 0);
    Observe("Mou16Open", Mou16Open, Far16<const char>{}, ToFar16(&mouse));
    return 0;
}
