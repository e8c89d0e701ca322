// "hold" keeps three threads until its input ends; "show PID" loads MIDDLE.DLL, which imports
// BASE.DLL, makes a system semaphore and named shared memory, and prints what DosQuerySysState and
// DosQProcStatus tell of that process, of itself and of those two, and how they refuse what they
// cannot give.
#include <charconv>
#include <string_view>

#include "os2/files.h"
#include "os2/lib/call16.h"
#include "os2/lib/text_file.h"
#include "os2/memory.h"
#include "os2/modules.h"
#include "os2/process.h"
#include "os2/process_status.h"
#include "os2/semaphores.h"
#include "os2/shared_memory.h"

namespace {

constexpr ULONG BufferSize = 0x10000;
constexpr char SemaphoreName[] = "\\SEM\\STATUS";
constexpr char MemoryName[] = "\\SHAREMEM\\STATUS";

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

bool Holds(const USHORT* list, USHORT count, USHORT handle) {
    for (USHORT n = 0; n < count; ++n)
        if (list[n] == handle)
            return true;
    return false;
}

// What the library that "show" loaded imports, by the names of the modules that the handles name.
void ShowImports(const QSPTRREC& table) {
    for (const QSLREC* module = table.pLibRec; module; module = module->pNextRec) {
        if (FileName(module->pName) != "MIDDLE.DLL")
            continue;
        Print("  MIDDLE.DLL imports");
        const auto* imports = reinterpret_cast<const USHORT*>(module + 1);
        for (ULONG n = 0; n < module->ctImpMod; ++n)
            Print(" %s", FileName(ModuleName(table, imports[n])).data());
        Print("\n");
    }
}

// The semaphore and the memory that "show" made, and whether the process holds them. A lister of
// OS/2 2.x finds the first semaphore by the link in the head, which stands where a record's is.
void ShowObjects(const QSPTRREC& table, const QSPREC* self, bool is20) {
    const QSS16HEADREC* const head = table.p16SemRec;
    const QSS16REC* semaphore = !head  ? nullptr
                                : is20 ? reinterpret_cast<const QSS16REC*>(head->SpNextRec)
                                       : static_cast<const QSS16REC*>(head->pSem16Rec);
    for (; semaphore; semaphore = semaphore->pNextRec) {
        const char* const name = reinterpret_cast<const char*>(semaphore + 1);
        if (std::string_view(name) == SemaphoreName)
            Print("  semaphore %s, %s\n", name,
                  self && Holds(self->p16SemRec, self->c16Sem, semaphore->SemPtr) ? "held by self"
                                                                                  : "not held");
    }
    for (const QSMREC* memory = table.pMemRec; memory; memory = memory->MemNextRec) {
        const char* const name = reinterpret_cast<const char*>(memory + 1);
        if (std::string_view(name) == MemoryName)
            Print("  memory %s, %s\n", name,
                  self && Holds(self->pShrMemRec, self->cShrMem, memory->hmem) ? "held by self"
                                                                               : "not held");
    }
}

void Show32(BYTE* buffer, PID holder, PID self) {
    APIRET result = DosQuerySysState(QS_PROCESS | QS_MTE | QS_SEMAPHORE | QS_SHMEMORY, 0, 0, 0,
                                     buffer, BufferSize);
    Print("32-bit: %lu\n", result);
    const auto& table = *reinterpret_cast<const QSPTRREC*>(buffer);
    ULONG threads = 0;
    const QSPREC* own = nullptr;
    for (const QSPREC* process = table.pProcRec; process->RecType == QS_PROCESS;
         process = reinterpret_cast<const QSPREC*>(process->pThrdRec + process->cTCB)) {
        threads += process->cTCB;
        if (process->pid == self)
            own = process;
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
    ShowImports(table);
    ShowObjects(table, own, false);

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
    Print("open files: %lu\n", DosQuerySysState(QS_FILESYS, 0, 0, 0, buffer, BufferSize));
    Print("module versions: %lu\n",
          DosQuerySysState(QS_MTE | QS_MODVER, 0, 0, 0, buffer, BufferSize));
}

// What a process lister of OS/2 2.x shows: it walks the same records through flat pointers.
void Show16(BYTE* buffer, PID holder, PID self) {
    const APIRET16 result = Call16(Dos16QProcStatus, ToFar16<void>(buffer), 0xFFFF);
    Print("16-bit: %u\n", result);
    const auto& table = *reinterpret_cast<const QSPTRREC*>(buffer);
    ULONG processes = 0, threads = 0, holderThreads = 0;
    const QSPREC* own = nullptr;
    for (const QSPREC* process = table.pProcRec; process->RecType == QS_PROCESS;
         process = reinterpret_cast<const QSPREC*>(process->pThrdRec + process->cTCB)) {
        ++processes;
        threads += process->cTCB;
        if (process->pid == holder)
            holderThreads = process->cTCB;
        if (process->pid == self)
            own = process;
    }
    ULONG modules = 0;
    bool hasProgram = false;
    for (const QSLREC* module = table.pLibRec; module; module = module->pNextRec) {
        ++modules;
        hasProgram |= FileName(module->pName) == "STATUS.EXE";
    }
    const auto& global = *reinterpret_cast<const QSGREC16*>(table.pGlobalRec);
    Print("  holder threads %lu, self threads %u, %s, %s\n", holderThreads, own ? own->cTCB : 0,
          hasProgram ? "the program among the modules" : "no program",
          global.processCount == processes && global.threadCount == threads &&
                  global.moduleCount == modules
              ? "all counted"
              : "not all counted");
    ShowImports(table);
    ShowObjects(table, own, true);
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
    HSEM16 semaphore;
    void* memory;
    HMODULE library;
    char failing[CCHMAXPATH];
    if (DosLoadModule(failing, sizeof failing, "MIDDLE", &library))
        return 1;
    if (Call16(Dos16CreateSem, USHORT(1), ToFar16(&semaphore), ToFar16(SemaphoreName)) ||
        DosAllocSharedMem(&memory, MemoryName, 0x1000, PAG_COMMIT | PAG_READ | PAG_WRITE))
        return 1;
    Show32(static_cast<BYTE*>(buffer), holder, process->pib_ulpid);
    Show16(static_cast<BYTE*>(buffer), holder, process->pib_ulpid);
    return 0;
}
