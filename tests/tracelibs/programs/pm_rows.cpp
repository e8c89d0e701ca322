// PMROWS SCENE: calls of the trace libraries of the Presentation Manager family, onto stand-ins.
#include <string_view>

#include "os2/errors.h"
#include "os2/lib/text_file.h"
#include "os2/pm_drag.h"
#include "os2/pm_shell.h"
#include "tests/programs/test_memory.h"
#include "tests/tracelibs/programs/wrapper_calls.h"

namespace {

using W = USHORT;
constexpr PVOID Null = nullptr;

void ReturnLines() {
    CallApi("Win32QueryObject", 0x12345, Null);
    CallApi("Win32RemoveSwitchEntry", 0, 1);
    CallApi("Win32RemoveSwitchEntry", 1, 1);
    CallApi("Win32IsSOMDDReady", FALSE);
    CallApi("Prf16CloseProfile", 0x12340000, 1); // DX is no part of a 16-bit result
    CallApi("Prf16OpenProfile", 0x12340000, 1, Null);
    CallApi("Spl16MessageBox", 0x1234FFFF, Null, W(0), W(0), Null, Null, W(0), W(0));
    CallApi("Prf16QueryProgramCategory", 0x1203, 1, Null);
    CallApi("Drg16AllocDragtransfer", 0x00170020, W(1));
    CallApi("Win16DefAVioWindowProc", 0x10000, 1, W(WM_PAINT), 0, 0);
    CallApi("Win32RestartSOMDD", ERROR_ACCESS_DENIED, TRUE);
    CallApi("Prt32Abort", 0, 1);

    WinSetErrorInfo(SEVERITY_ERROR << 16 | PMERR_INVALID_HWND);
    CallApi("Win32DefFileDlgProc", 0, 1, WM_PAINT, 0, 0);
    CallApi("Win32DestroyObject", TRUE, 1);
    CallApi("Win32DestroyObject", FALSE, 1);
}

void Outputs() {
    const DRAGINFO drag{6, 36, 0, 0, 0, 0, 0, 0};
    CallApi("Drg16AllocDraginfo", Place16(drag).Bits(), W(1));
    CallApi("Drg32AllocDraginfo", 0, 1);

    const auto program = Place16(PROGTYPE16{3, 1});
    CallApi("Win16QueryDefinition", 2, 1, 2, program, W(2));
    CallApi("Win16QueryDefinition", 0, 1, 2, program, W(2));
}

void Unlock() {
    CallApi("Win32UnlockSystem", TRUE, 1, Place("sesame"));
}

void Gates() {
    constexpr ULONG Real = 77;
    const ULONG results[]{
        CallApi("Win32LockupSystem", Real, 1),                 // 2.10
        CallApi("Win32IsSOMDDReady", Real),                    // 2.30
        CallApi("Win16QueryKbdLayer", Real, 1),                // 2.30
        CallApi("Spl32QmGetJobID", Real, 1, 1, Null, 0, Null), // 2.30
        CallApi("Spl32DeletePort", Real, Null, Null),          // 2.40
        CallApi("Win32QueryCpType", Real, 1),                  // 2.45
    };
    for (const ULONG result : results)
        Print("%lu ", result);
}

} // namespace

int main(int, char** argv) {
    const std::string_view scene = argv[1];
    if (scene == "return-lines")
        ReturnLines();
    else if (scene == "outputs")
        Outputs();
    else if (scene == "unlock")
        Unlock();
    else if (scene == "gates")
        Gates();
    return 0;
}
