// CALLS STEP...: writes records as a trace library would.
#include <string_view>

#include "os2/lib/format.h"
#include "os2/modules.h"
#include "os2/pm.h"
#include "os2/process.h"
#include "os2/system.h"
#include "tests/programs/test_memory.h"
#include "tests/runtime/programs/traced_call.h"

namespace {

// Kept out of line so that it is a real call with a return address in the program. The name is the
// first thing placed in an "open" run, which is why the expected lines can spell 0x05000000.
[[gnu::noinline]] void FailingOpen() {
    const PCSZ name = Place("A.TXT");
    BeginRecord();
    LogEntry32("Dos32Open");
    if (InformationLevel >= ParameterLevel) {
        LogParameterHeader(1, TypeId::PSZ);
        FormatPsz32(name);
        LogParameterHeader(12, TypeId::PCHAR_FAR_PTR);
        FormatPointer16(ToFar16(name));
    }
    EndRecord();
    BeginRecord();
    LogExitWithCode("Dos32Open", ERROR_FILE_NOT_FOUND);
    EndRecord();
}

void ReturnLines() {
    BeginRecord();
    LogEntryWithReturn32("Nowhere32", nullptr);
    LogEntryWithReturn16("Nowhere16", ToFar16(Unreadable));
    // The last code has all bits set and is shown as -1.
    for (const APIRET code : {0ul, 733ul, 2056ul, 2405ul, 65026ul, ~0ul})
        LogApiReturn(code);
    LogPmReturnULong(TypeId::HWND, 0x80000001, TRUE);
    LogPmReturnUShort(TypeId::BOOL, 0x12345, FALSE);
    LogPmReturnUChar(TypeId::UCHAR, 0x145, TRUE);
    for (const ERRORID error : {0x00081001, 0x0002211C}) {
        // The error has to be set before the return is logged, since a failed return shows the
        // last error next to the value.
        WinSetErrorInfo(error);
        // The offset comes first and the selector second: this is 0x0017:0010.
        LogPmReturnPointer16(TypeId::VOID_PTR, {0x10, 0x17}, FALSE);
    }
    LogPmReturnNoStatus(TypeId::MRESULT, 0);
    // Reading the last error resets it, so finding 2211C here means that the runtime put back what
    // it read for the trace.
    LogNote("kept %lX, last %lX", LastPmErrorTable[CurrentThreadId()],
            WinGetLastError(WinInitialize(0)));
    const DATETIME time{23, 9, 59, 7, 1, 1, 2000, 0, 0};
    LogTiming(&time, &time);
    EndRecord();
}

// The ordinals come in each form a caller can use: as "#30" text or as a number with a null name.
void Modules() {
    HMODULE system = 0;
    DosQueryModuleHandle("VARNOKRT", &system);
    BeginRecord();
    LogInterception32(system, 0, "#30");
    LogInterception32(0xFFF0, 282, nullptr);
    LogInterception16(system, Place16("#138"));
    // Selector 0 marks the offset as the ordinal itself, here 59, and not as the address of a
    // name.
    LogInterception16(0xFFF0, {59, 0});

    const ULONG first = RegisterModulePair(100, 200);
    const ULONG again = RegisterModulePair(100, 200);
    // More pairs than are kept. With 100 already registered, module 22 is still found as 1022,
    // while 23 gives FFFFFFFF.
    for (HMODULE module = 1; module <= 30; ++module)
        RegisterModulePair(module, module + 1000);
    LogNote("%lu %lu %lu %lu %lX", first, again, FindTraceModule(100), FindTraceModule(22),
            FindTraceModule(23));
    EndRecord();
}

// Also the start function of the threads below, so it has to keep its single ULONG parameter. The
// numbers start at 0 in every call, and the expected records count on that.
void Repeat(ULONG count) {
    for (ULONG i = 0; i < count; ++i)
        TraceCall("Counted", i);
}

// As a program that waits now and then, for its user or for its input.
void Slowly(ULONG count) {
    for (ULONG i = 0; i < count; ++i) {
        TraceCall("Counted", i);
        if (i % 10 == 9)
            DosSleep(1);
    }
}

void InEightThreads(ULONG count) {
    TID threads[8];
    for (TID& thread : threads)
        DosCreateThread(&thread, Repeat, count, CREATE_READY, 8192);
    // Leaving main ends the process, so without this wait, threads still at work would lose their
    // records.
    for (TID& thread : threads)
        DosWaitThread(&thread, DCWW_WAIT);
}

// An entry record for a call from `address`, whose label is where the system says that lies.
void EntryFrom(ULONG address, bool is16 = false) {
    // Stays "nowhere" when the system knows no module at the address. The size allows for the
    // longest name with object, offset and closing null.
    char label[CCHMAXPATH + sizeof " 0000:00000000"] = "nowhere";
    HMODULE module = 0;
    ULONG object = 0;
    ULONG offset = 0;
    char name[CCHMAXPATH];
    if (DosQueryModFromEIP(&module, &object, sizeof name, name, &offset, address) == NO_ERROR)
        Format(label, sizeof label, "%s %04lX:%08lX", name, object + 1, offset);
    BeginRecord();
    if (is16)
        LogEntryWithReturn16(label, ToFar16(reinterpret_cast<PCVOID>(address)));
    else
        LogEntryWithReturn32(label, reinterpret_cast<PCVOID>(address));
    EndRecord();
}

// These are 8192 bytes. From the middle element, 4096 bytes down is the first byte and 4096 up is
// the end.
ULONG placeData[2048];

// Calls from the program's own objects, in an order that has later lookups land beyond, before and
// between earlier ones; then from a library, and from its twin where it was. Exits with 3 when the
// twin was loaded elsewhere.
int Places() {
    const ULONG code = reinterpret_cast<ULONG>(&Places);
    const ULONG data = reinterpret_cast<ULONG>(&placeData[1024]);
    for (const ULONG address : {code, code + 0x40, code - 0x40, code + 1, data, data + 4096,
                                data - 4096, data + 1, code, data})
        EntryFrom(address);
    EntryFrom(code + 2, true);

    ULONG first = 0;
    // Each library is freed before the next is loaded, which leaves its place open for the twin. A
    // lookup remembered from PLACEA would then give the wrong name for the same address in PLACEB.
    for (const PCSZ library : {"PLACEA", "PLACEB"}) {
        HMODULE module = 0;
        PFN entry = nullptr;
        if (DosLoadModule(nullptr, 0, library, &module) ||
            DosQueryProcAddr(module, 1, nullptr, &entry))
            return 1;
        const ULONG address = reinterpret_cast<ULONG>(entry);
        // At another address the twin would prove nothing about remembered lookups, so the run
        // stops with its own exit code.
        if (first != 0 && address != first)
            return 3;
        first = address;
        // Must come before the module is freed, as the label is asked of the system at this
        // moment.
        EntryFrom(address);
        EntryFrom(address + 1);
        DosFreeModule(module);
    }
    // Both libraries are gone by now, so the address has to come out as nowhere.
    EntryFrom(first);
    return 0;
}

// One record of `count` numbered lines, 22 bytes each.
void LongRecord(ULONG count) {
    BeginRecord();
    LogNote("long");
    for (ULONG i = 0; i < count; ++i) {
        FormatLabel("");
        FormatUShort(i);
    }
    EndRecord();
}

} // namespace

// The steps run in order in one process and write to one trace. A step with a value takes the next
// argument too; "places" ends the run with its own exit code, and an unknown step ends it with 2.
int main(int, char** arguments) {
    while (*++arguments) {
        const std::string_view step = *arguments;
        if (step == "open")
            FailingOpen();
        else if (step == "returns")
            ReturnLines();
        else if (step == "modules")
            Modules();
        else if (step == "repeat")
            Repeat(NumberIn(*++arguments));
        else if (step == "slowly")
            Slowly(NumberIn(*++arguments));
        else if (step == "threads")
            InEightThreads(NumberIn(*++arguments));
        else if (step == "long")
            LongRecord(NumberIn(*++arguments));
        else if (step == "await")
            Await(*++arguments);
        else if (step == "places")
            return Places();
        else if (step == "report")
            ReportMessage(TRUE, UnableToObtainProcAddress, 32, 2, 30, "PMDRAG", 68);
        else
            return 2;
    }
    return 0;
}
