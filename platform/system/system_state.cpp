// DosQuerySysState and DosQProcStatus: the processes of this system, with their threads and the
// modules that they use. Semaphores, shared memory and open files are not reported.
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "os2/process_status.h"
#include "platform/core/address_space.h"
#include "platform/core/process.h"
#include "platform/core/process_status.h"
#include "platform/core/threads.h"
#include "platform/loader/module_handles.h"
#include "platform/system/results.h"

namespace {

struct ThreadState {
    UCHAR state = QS_STATE_BLOCKED;
    ULONG systime = 0;
    ULONG usertime = 0;
};

// The host knows how each thread fares. Its times come in clock ticks.
ThreadState StateOf(const ProcessStatus& process, const PublishedThread& thread) {
    ThreadState state;
    if (process.id == CurrentProcessId() && thread.id == CurrentThreadId())
        state.state = QS_STATE_RUNNING;
    std::ifstream file("/proc/" + std::to_string(process.hostId) + "/task/" +
                       std::to_string(thread.hostId) + "/stat");
    std::string line;
    if (!std::getline(file, line) || line.rfind(')') == line.npos)
        return state;
    std::istringstream fields(line.substr(line.rfind(')') + 1));
    const std::vector<std::string> words{std::istream_iterator<std::string>(fields), {}};
    constexpr size_t StateField = 0, UserField = 11, SystemField = 12;
    if (words.size() <= SystemField)
        return state;
    if (state.state != QS_STATE_RUNNING)
        state.state = words[StateField] == "R" ? QS_STATE_READY : QS_STATE_BLOCKED;
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    const auto milliseconds = [&](const std::string& ticks) {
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
    void Align() { bytes.resize((bytes.size() + 3) / 4 * 4); }

    template <class T>
    size_t Add(const T& value) {
        const size_t at = bytes.size();
        bytes += BytesOf(value);
        return at;
    }

    template <class T>
    void Put(size_t at, const T& value) {
        bytes.replace(at, sizeof value, BytesOf(value));
    }
};

std::string NameOf(HMODULE module) {
    return PathOfModuleHandle(module);
}

APIRET Select(PID wanted, std::vector<ProcessStatus>& processes) {
    processes = ReadProcessStatuses();
    if (wanted != 0)
        std::erase_if(processes,
                      [&](const ProcessStatus& process) { return process.id != wanted; });
    return processes.empty() ? ERROR_INVALID_PROCID : NO_ERROR;
}

std::set<HMODULE> ModulesOf(const std::vector<ProcessStatus>& processes) {
    std::set<HMODULE> modules;
    for (const ProcessStatus& process : processes)
        modules.insert(process.modules.begin(), process.modules.end());
    return modules;
}

void AddProcess32(Block& block, const ProcessStatus& process) {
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
    record.cLib = USHORT(process.modules.size());
    record.pLibRec = record.cLib ? PointerTo<USHORT>(block.Here()) : nullptr;
    for (const HMODULE module : process.modules)
        block.Add(USHORT(module));
    block.Align();
    record.pThrdRec = PointerTo<QSTREC>(block.Here());
    for (const PublishedThread& thread : process.threads) {
        const ThreadState state = StateOf(process, thread);
        block.Add(QSTREC{QS_THREAD, USHORT(thread.id), USHORT(thread.id), 0, thread.priority,
                         state.systime, state.usertime, state.state, 0, 0});
    }
    block.Put(at, record);
}

void AddModule32(Block& block, HMODULE module, size_t& lastLink) {
    block.Align();
    if (lastLink != 0)
        block.Put(lastLink, block.Here());
    const size_t at = block.Add(QSLREC{});
    lastLink = at + offsetof(QSLREC, pNextRec);
    const QSLREC record{nullptr, USHORT(module), 0, 0, 0, nullptr, PointerTo<char>(block.Here())};
    block.Put(at, record);
    block.bytes += NameOf(module) + '\0';
}

std::string SysState(ULONG entities, const std::vector<ProcessStatus>& processes, ULONG base) {
    Block block{base, {}};
    const size_t pointers = block.Add(QSPTRREC{});
    QSPTRREC table{};
    table.pGlobalRec = PointerTo<QSGREC>(block.Here());
    QSGREC global{};
    for (const ProcessStatus& process : processes)
        global.cThrds += process.threads.size();
    block.Add(global);
    if (entities & QS_PROCESS) {
        block.Align();
        table.pProcRec = PointerTo<QSPREC>(block.Here());
        for (const ProcessStatus& process : processes)
            AddProcess32(block, process);
        block.Align();
        block.Add(QS_END);
    }
    if (entities & QS_MTE) {
        size_t lastLink = 0;
        for (const HMODULE module : ModulesOf(processes)) {
            if (!table.pLibRec)
                table.pLibRec = PointerTo<QSLREC>(RoundUp(block.Here(), 4));
            AddModule32(block, module, lastLink);
        }
    }
    block.Put(pointers, table);
    return block.bytes;
}

// Each record's link is filled in when the next one starts.
struct Chain16 {
    Block& block;
    Far16<void> base;
    size_t last = std::string::npos;

    Far16<void> Here() const { return {USHORT(base.offset + block.bytes.size()), base.selector}; }

    template <class Record>
    void Add(Record record) {
        if (last != std::string::npos)
            block.Put(last + offsetof(ProcStatusHead, next), Here());
        last = block.Add(record);
    }
};

std::string ProcStatus(const std::vector<ProcessStatus>& processes, Far16<void> base) {
    Block block{0, {}};
    Chain16 chain{block, base};
    for (const ProcessStatus& process : processes) {
        chain.Add(ProcStatusProcess{{PS_PROCESS, {}},
                                    USHORT(process.id),
                                    USHORT(process.parent),
                                    USHORT(process.session),
                                    USHORT(process.program)});
        for (const PublishedThread& thread : process.threads)
            chain.Add(ProcStatusThread{{PS_THREAD, {}},
                                       USHORT(thread.id),
                                       USHORT(thread.id),
                                       USHORT(process.id),
                                       USHORT(thread.priority),
                                       StateOf(process, thread).state,
                                       0});
    }
    for (const HMODULE module : ModulesOf(processes)) {
        const size_t at = block.bytes.size();
        chain.Add(ProcStatusModule{});
        ProcStatusModule record{{PS_MODULE, {}}, USHORT(module), 0, {}, {}};
        record.name = Far16<char>::FromBits(chain.Here().Bits());
        block.Put(at, record);
        block.bytes += NameOf(module) + '\0';
    }
    chain.Add(ProcStatusHead{PS_END, {}});
    return block.bytes;
}

} // namespace

APIRET DosQuerySysState(ULONG entities, ULONG, PID process, TID, PVOID buffer, ULONG size) {
    if (entities == 0 || entities & ~QS_SUPPORTED)
        return ERROR_INVALID_PARAMETER;
    std::vector<ProcessStatus> processes;
    if (const APIRET error = Select(process, processes))
        return error;
    return StoreBytes(SysState(entities, processes, AddressOf(buffer)), buffer, size);
}

APIRET16 Dos16QProcStatus(Far16<void> buffer, USHORT size) {
    std::vector<ProcessStatus> processes;
    if (const APIRET error = Select(0, processes))
        return error;
    return StoreBytes(ProcStatus(processes, buffer), buffer.Flat(), size);
}
