// "hold" keeps three threads until its input ends; "show PID" prints what DosQuerySysState and
// DosQProcStatus tell of that process and of itself, and how they refuse bad requests.
#include <charconv>
#include <string_view>

#include "os2/files.h"
#include "os2/lib/call16.h"
#include "os2/lib/text_file.h"
#include "os2/memory.h"
#include "os2/process.h"
#include "os2/process_status.h"

namespace {

constexpr ULONG BufferSize = 0x10000;

void Sleeper(ULONG) {
    DosSleep(0xFFFFFFFF);
}

void Hold() {
    for (int n = 0; n < 2; ++n) {
        TID thread;
        DosCreateThread(&thread, Sleeper, 0, 0, 0x4000);
    }
    PIB* process;
    TIB* thread;
    DosGetInfoBlocks(&thread, &process);
    Print("holding %lu\n", process->pib_ulpid);
    char c;
    for (ULONG count; DosRead(StandardInput, &c, 1, &count) == NO_ERROR && count == 1;) {
    }
}

// Only the last component: the path of the program differs from run to run.
std::string_view FileName(const char* path) {
    const std::string_view name = path;
    return name.substr(name.find_last_of('\\') + 1);
}

const char* ModuleName(const QSPTRREC& table, USHORT handle) {
    for (const QSLREC* module = table.pLibRec; module; module = module->pNextRec)
        if (module->hmte == handle)
            return module->pName;
    return "?";
}

void Show32(BYTE* buffer, PID holder, PID self) {
    APIRET result = DosQuerySysState(QS_PROCESS | QS_MTE, 0, 0, 0, buffer, BufferSize);
    Print("32-bit: %lu\n", result);
    const auto& table = *reinterpret_cast<const QSPTRREC*>(buffer);
    ULONG threads = 0;
    for (const QSPREC* process = table.pProcRec; process->RecType == QS_PROCESS;
         process = reinterpret_cast<const QSPREC*>(process->pThrdRec + process->cTCB)) {
        threads += process->cTCB;
        if (process->pid != holder && process->pid != self)
            continue;
        Print("  %s: type %lu program %s threads", process->pid == holder ? "holder" : "self",
              process->type, FileName(ModuleName(table, process->hMte)).data());
        for (USHORT n = 0; n < process->cTCB; ++n)
            Print(" %u:%u", process->pThrdRec[n].tid, process->pThrdRec[n].state);
        bool usesProgram = false;
        for (USHORT n = 0; n < process->cLib; ++n)
            usesProgram |= process->pLibRec[n] == process->hMte;
        Print("%s\n", usesProgram ? ", the program among its modules" : "");
    }
    Print("  threads counted: %s\n", threads == table.pGlobalRec->cThrds ? "all" : "not all");

    result = DosQuerySysState(QS_PROCESS, 0, holder, 0, buffer, BufferSize);
    Print("only the holder: %lu", result);
    if (result == NO_ERROR) {
        const auto* only = reinterpret_cast<const QSPTRREC*>(buffer)->pProcRec;
        const auto* next = reinterpret_cast<const QSPREC*>(only->pThrdRec + only->cTCB);
        Print(", %s", only->pid == holder && next->RecType == QS_END ? "alone" : "not alone");
    }
    Print("\n");
    Print("nothing asked: %lu\n", DosQuerySysState(0, 0, 0, 0, buffer, BufferSize));
    Print("unknown bit: %lu\n", DosQuerySysState(0x8000, 0, 0, 0, buffer, BufferSize));
    Print("no such process: %lu\n", DosQuerySysState(QS_PROCESS, 0, 0xFFFF, 0, buffer, BufferSize));
    Print("small buffer: %lu\n", DosQuerySysState(QS_PROCESS, 0, 0, 0, buffer, 40));
}

void Show16(BYTE* buffer, PID holder) {
    const APIRET16 result = Call16(Dos16QProcStatus, ToFar16<void>(buffer), 0xFFFF);
    Print("16-bit: %u\n", result);
    ULONG holderThreads = 0;
    bool hasProgram = false;
    for (auto* record = reinterpret_cast<const ProcStatusHead*>(buffer); record->type != PS_END;
         record = static_cast<const ProcStatusHead*>(record->next.Flat())) {
        if (record->type == PS_THREAD)
            holderThreads += static_cast<const ProcStatusThread*>(record)->pid == holder;
        if (record->type == PS_MODULE)
            hasProgram |=
                FileName(static_cast<const ProcStatusModule*>(record)->name.Flat()) == "STATUS.EXE";
    }
    Print("  holder threads %lu, %s\n", holderThreads,
          hasProgram ? "the program among the modules" : "no program");
    Print("small buffer: %u\n", Call16(Dos16QProcStatus, ToFar16<void>(buffer), 10));
}

} // namespace

int main(int argc, char** argv) {
    const std::string_view scene = argc > 1 ? argv[1] : "";
    if (scene == "hold") {
        Hold();
        return 0;
    }
    PID holder = 0;
    const std::string_view number = argc > 2 ? argv[2] : "";
    std::from_chars(number.data(), number.data() + number.size(), holder);
    PIB* process;
    TIB* thread;
    DosGetInfoBlocks(&thread, &process);
    void* buffer;
    DosAllocMem(&buffer, BufferSize, PAG_COMMIT | PAG_READ | PAG_WRITE);
    Show32(static_cast<BYTE*>(buffer), holder, process->pib_ulpid);
    Show16(static_cast<BYTE*>(buffer), holder);
    return 0;
}
