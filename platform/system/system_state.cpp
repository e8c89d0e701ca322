// DosQuerySysState and DosQProcStatus: the processes of this system, with their threads, the
// modules that they use, and its 16-bit system semaphores and named shared memory. Both calls make
// the same records.
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "os2/process_status.h"
#include "platform/core/address_space.h"
#include "platform/core/process.h"
#include "platform/core/process_status.h"
#include "platform/core/threads.h"
#include "platform/core/tiles.h"
#include "platform/ipc/inventory.h"
#include "platform/loader/module_handles.h"
#include "platform/system/results.h"

namespace {

// Builds one run of bytes holding linked records and hands it to the caller's buffer whole or not
// at all. Both calls pick processes with Select, then SysState lays out a pointer table, a global
// record and the sections that the entity bits ask for. A Block holds the bytes and derives
// addresses from the buffer's own address, so the result is right only where that buffer lies.
// Records that point to later data are added as blanks and overwritten with Put once the addresses
// are known. Thread states and times are read from the host while the process records are made.
struct ThreadState {
    // These defaults are what a thread shows when its host file cannot be read, as when it has
    // just ended.
    UCHAR state = QS_STATE_BLOCKED;
    ULONG systime = 0;
    ULONG usertime = 0;
};

// The host knows how each thread fares. Its times come in clock ticks.
ThreadState StateOf(const ProcessStatus& process, const PublishedThread& thread) {
    ThreadState state;
    // The thread that asks is running by definition, so the host's state letter is ignored for it
    // and only its times are taken.
    if (process.id == CurrentProcessId() && thread.id == CurrentThreadId())
        state.state = QS_STATE_RUNNING;
    std::ifstream file("/proc/" + std::to_string(process.hostId) + "/task/" +
                       std::to_string(thread.hostId) + "/stat");
    std::string line;
    // The thread's name stands in parentheses and may itself hold blanks or a ')', so the fields
    // are counted from after the last one.
    if (!std::getline(file, line) || line.rfind(')') == line.npos)
        return state;
    std::istringstream fields(line.substr(line.rfind(')') + 1));
    const std::vector<std::string> words{std::istream_iterator<std::string>(fields), {}};
    constexpr size_t StateField = 0, UserField = 11, SystemField = 12;
    // SystemField is the highest position used, so this one test covers all three reads below.
    if (words.size() <= SystemField)
        return state;
    if (state.state != QS_STATE_RUNNING)
        state.state = words[StateField] == "R" ? QS_STATE_READY : QS_STATE_BLOCKED;
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    const auto milliseconds = [&](const std::string& ticks) {
        // Multiplying before dividing keeps parts of a second: at 100 ticks per second, 257 ticks
        // give 2570 milliseconds, not 2000.
        return ULONG(std::stoull(ticks) * 1000 / ticksPerSecond);
    };
    state.usertime = milliseconds(words[UserField]);
    state.systime = milliseconds(words[SystemField]);
    return state;
}

// The result as it is put together; `base` is where it will lie.
struct Block {
    ULONG base;
    std::string bytes;

    ULONG Here() const { return base + bytes.size(); }
    // Pads with zero bytes to a multiple of four, counted from the start of the block: 5 bytes
    // become 8, and 8 stay 8.
    void Align() { bytes.resize((bytes.size() + 3) / 4 * 4); }

    // Gives back the offset of the value rather than a pointer, since the string may move its
    // bytes as it grows.
    template <class T>
    size_t Add(const T& value) {
        const size_t at = bytes.size();
        bytes += BytesOf(value);
        return at;
    }

    // Replaces a value by one of the same size, so nothing shifts and addresses already written
    // into records stay right.
    template <class T>
    void Put(size_t at, const T& value) {
        bytes.replace(at, sizeof value, BytesOf(value));
    }
};

std::string NameOf(HMODULE module) {
    return PathOfModuleHandle(module);
}

// A wanted id of 0 keeps all processes; another keeps just that one, and an unknown id leaves the
// list empty and gives ERROR_INVALID_PROCID.
APIRET Select(PID wanted, std::vector<ProcessStatus>& processes) {
    processes = ReadProcessStatuses();
    if (wanted != 0)
        std::erase_if(processes,
                      [&](const ProcessStatus& process) { return process.id != wanted; });
    return processes.empty() ? ERROR_INVALID_PROCID : NO_ERROR;
}

// The set lists a module once however many processes use it, and fixes the order of the module
// records by handle.
std::set<HMODULE> ModulesOf(const std::vector<ProcessStatus>& processes) {
    std::set<HMODULE> modules;
    for (const ProcessStatus& process : processes)
        modules.insert(process.modules.begin(), process.modules.end());
    return modules;
}

// Lays out the process record, its handle lists and then its thread records in a row. The record
// is filled in last because its pointers depend on where the lists and threads land.
void AddProcess32(Block& block, const ProcessStatus& process, const std::vector<USHORT>& semaphores,
                  const std::vector<USHORT>& memory) {
    block.Align();
    const size_t at = block.Add(QSPREC{});
    QSPREC record{};
    record.RecType = QS_PROCESS;
    record.pid = USHORT(process.id);
    record.ppid = USHORT(process.parent);
    record.type = process.type;
    record.sgid = process.session;
    record.hMte = USHORT(process.program);
    record.cTCB = USHORT(process.threads.size());
    // The lists of what the process holds come first, each a count and where its handles lie.
    const auto list = [&](const auto& items) {
        // The address has to be taken before the items are added; an empty list gets 0 instead of
        // the address of whatever comes next.
        const ULONG start = items.empty() ? 0 : block.Here();
        for (const auto item : items)
            block.Add(USHORT(item));
        return PointerTo<USHORT>(start);
    };
    record.cLib = USHORT(process.modules.size());
    record.pLibRec = list(process.modules);
    record.c16Sem = USHORT(semaphores.size());
    record.p16SemRec = list(semaphores);
    record.cShrMem = USHORT(memory.size());
    record.pShrMemRec = list(memory);
    // The lists hold two-byte handles, so three of them end at 6 bytes past their start. Padding
    // must come before the threads' address is taken, or the pointer would miss the first thread
    // record.
    block.Align();
    record.pThrdRec = PointerTo<QSTREC>(block.Here());
    for (const PublishedThread& thread : process.threads) {
        const ThreadState state = StateOf(process, thread);
        block.Add(QSTREC{QS_THREAD, USHORT(thread.id), USHORT(thread.id), 0, thread.priority,
                         state.systime, state.usertime, state.state, 0, 0});
    }
    block.Put(at, record);
}

// Adds a module record, its imports and its name, and chains it to the record before. The caller
// keeps lastLink, the offset of the previous record's pNextRec, and starts it at 0.
void AddModule32(Block& block, HMODULE module, const std::vector<HMODULE>& imports,
                 size_t& lastLink) {
    block.Align();
    // Offset 0 can stand for "no record yet" because the pointer table lies there. This comes
    // after Align, so the link holds the padded address.
    if (lastLink != 0)
        block.Put(lastLink, block.Here());
    const size_t at = block.Add(QSLREC{});
    lastLink = at + offsetof(QSLREC, pNextRec);
    for (const HMODULE imported : imports)
        block.Add(USHORT(imported));
    // The name follows the imports, so its address is known only now. The null link stays in the
    // last record and ends the chain.
    const QSLREC record{nullptr,
                        USHORT(module),
                        0,
                        ULONG(imports.size()),
                        0,
                        nullptr,
                        PointerTo<char>(block.Here())};
    block.Put(at, record);
    block.bytes += NameOf(module) + '\0';
}

// A module imports the same wherever it is loaded.
std::vector<HMODULE> ImportsOf(HMODULE module, const std::vector<ProcessStatus>& processes) {
    // The first process with an entry answers for the module; without any entry it is listed with
    // no imports.
    for (const ProcessStatus& process : processes)
        if (const auto found = process.imports.find(module); found != process.imports.end())
            return found->second;
    return {};
}

void AddSemaphores16(Block& block, const std::vector<ipc::ListedObject>& semaphores) {
    block.Align();
    // The header is kept back until the first record's address is known. With no semaphores it is
    // still written, with its pointers empty.
    const size_t head = block.Add(QSS16HEADREC{});
    QSS16HEADREC header{QS_SEM16_RECORDS, 0, 0, 0, nullptr};
    size_t lastLink = 0;
    for (const ipc::ListedObject& semaphore : semaphores) {
        block.Align();
        if (lastLink)
            block.Put(lastLink, block.Here());
        else // the head's second word stands for a record before the first, whose link it is
            header.pSem16Rec = PointerTo(header.SpNextRec = block.Here());
        // The two counts are single bytes, so they stop at 255: 300 holders show as 255 rather
        // than wrapping to 44.
        lastLink = block.Add(QSS16REC{
                       nullptr, semaphore.owner, 0, UCHAR(std::min(semaphore.holders, 0xFFul)),
                       UCHAR(std::min(semaphore.requests, 0xFFul)), 0, 0, semaphore.number}) +
                   offsetof(QSS16REC, pNextRec);
        block.bytes += semaphore.name + '\0';
    }
    block.Put(head, header);
}

// Chains the records as for modules, with no header before them. The names vary in length, so each
// record is aligned before the previous link is set to it.
void AddSharedMemory(Block& block, const std::vector<ipc::ListedObject>& blocks) {
    size_t lastLink = 0;
    for (const ipc::ListedObject& memory : blocks) {
        block.Align();
        if (lastLink)
            block.Put(lastLink, block.Here());
        lastLink = block.Add(QSMREC{nullptr, memory.number, SelectorOf(memory.address),
                                    USHORT(memory.holders)}) +
                   offsetof(QSMREC, MemNextRec);
        block.bytes += memory.name + '\0';
    }
}

// What a process holds of the listed objects.
std::vector<USHORT> HeldBy(PID process, const std::vector<ipc::ListedObject>& objects) {
    std::vector<USHORT> held;
    for (const ipc::ListedObject& object : objects)
        if (std::ranges::find(object.processes, process) != object.processes.end())
            held.push_back(object.number);
    return held;
}

// The form of DosQuerySysState, or with `is20`, of the DosQProcStatus of OS/2 2.x: the same
// records, but for what the global one counts.
std::string SysState(ULONG entities, const std::vector<ProcessStatus>& processes, ULONG base,
                     bool is20) {
    // Without the semaphore or shared memory bit the inventory stays empty, so process records
    // asked for on their own show no semaphores and no shared memory.
    const ipc::Inventory inventory =
        entities & (QS_SEMAPHORE | QS_SHMEMORY) ? ipc::TakeInventory() : ipc::Inventory{};
    // Modules come from the selected processes only, so a query for one process lists just the
    // modules it uses.
    const std::set<HMODULE> modules = ModulesOf(processes);
    Block block{base, {}};
    const size_t pointers = block.Add(QSPTRREC{});
    QSPTRREC table{};
    table.pGlobalRec = PointerTo<QSGREC>(block.Here());
    ULONG threads = 0;
    for (const ProcessStatus& process : processes)
        threads += process.threads.size();
    if (is20)
        block.Add(QSGREC16{threads, ULONG(processes.size()), ULONG(modules.size())});
    else
        block.Add(QSGREC{threads, 0, 0});
    // Thread records come with their process, whether or not QS_THREAD is set.
    if (entities & QS_PROCESS) {
        block.Align();
        table.pProcRec = PointerTo<QSPREC>(block.Here());
        for (const ProcessStatus& process : processes)
            AddProcess32(block, process, HeldBy(process.id, inventory.semaphores16),
                         HeldBy(process.id, inventory.sharedMemory));
        // Process records carry no link to the next; this mark stands where another would begin
        // and tells the reader to stop.
        block.Align();
        block.Add(QS_END);
    }
    if (entities & QS_SEMAPHORE) {
        // AddSemaphores16 pads before it writes, so the address is rounded up in advance to meet
        // the header there.
        table.p16SemRec = PointerTo<QSS16HEADREC>(RoundUp(block.Here(), 4));
        AddSemaphores16(block, inventory.semaphores16);
    }
    if (entities & QS_SHMEMORY && !inventory.sharedMemory.empty()) {
        table.pMemRec = PointerTo<QSMREC>(RoundUp(block.Here(), 4));
        table.pShrMemRec = table.pMemRec;
        AddSharedMemory(block, inventory.sharedMemory);
    }
    if (entities & QS_MTE) {
        size_t lastLink = 0;
        for (const HMODULE module : modules) {
            // Only the first module's address goes into the table; the later ones are reached
            // through the links.
            if (!table.pLibRec)
                table.pLibRec = PointerTo<QSLREC>(RoundUp(block.Here(), 4));
            AddModule32(block, module, ImportsOf(module, processes), lastLink);
        }
    }
    // The table lies at the start but is written last, when the addresses of the sections are
    // known. A section left out keeps its null pointer.
    block.Put(pointers, table);
    return block.bytes;
}

} // namespace

// Open files and the versions of modules are not known across processes here, and OS/2 refuses
// what it cannot give.
APIRET DosQuerySysState(ULONG entities, ULONG, PID process, TID, PVOID buffer, ULONG size) {
    constexpr ULONG Served = QS_PROCESS | QS_SEMAPHORE | QS_MTE | QS_SHMEMORY | QS_THREAD;
    if (entities == 0 || entities & ~Served)
        return ERROR_INVALID_PARAMETER;
    std::vector<ProcessStatus> processes;
    if (const APIRET error = Select(process, processes))
        return error;
    // The size is checked only after the result is built; a buffer too small gets
    // ERROR_BUFFER_OVERFLOW and no part of the records.
    return StoreBytes(SysState(entities, processes, AddressOf(buffer), false), buffer, size);
}

// The caller's buffer gets flat pointers, as it does on OS/2 2.x.
APIRET16 Dos16QProcStatus(Far16<void> buffer, USHORT size) {
    constexpr ULONG Everything = QS_PROCESS | QS_SEMAPHORE | QS_MTE | QS_SHMEMORY;
    std::vector<ProcessStatus> processes;
    if (const APIRET error = Select(0, processes))
        return error;
    // The size is a USHORT, so a result above 65,535 bytes cannot be delivered here and gives
    // ERROR_BUFFER_OVERFLOW.
    return StoreBytes(SysState(Everything, processes, AddressOf(buffer.Flat()), true),
                      buffer.Flat(), size);
}
