/*
 * Keeps the threads, modules and imports of this process in lists under one mutex, and writes them
 * out as a binary file named after the process id. The Note functions and OnThreadEnd change a
 * list and then call Publish, which writes the whole state afresh. ReadProcessStatuses goes the
 * other way: it lists the folder, removes what dead processes left and parses the rest through
 * Read. Read must take the fields in the order in which Publish appends them. Once Forget has run,
 * Publish writes nothing more.
 */
#include "platform/core/process_status.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <map>
#include <mutex>
#include <string>

#include "platform/core/home.h"
#include "platform/core/process.h"
#include "platform/core/process_table.h"
#include "platform/core/thread_control.h"

namespace {

// Goes to the file as raw memory, so writer and reader must share its layout. The counts tell Read
// how many thread and module records follow.
struct Header {
    ProcessFacts facts;
    ULONG threadCount;
    ULONG moduleCount;
};

std::mutex mutex;
std::vector<HMODULE> modulesInUse;                 // needs mutex
std::map<HMODULE, std::vector<HMODULE>> importsOf; // needs mutex
std::vector<PublishedThread> threadsAlive;         // needs mutex
bool isForgotten;                                  // needs mutex: the process is ending

std::string Folder() {
    static const std::string folder = [] {
        std::string path = HomePath("status");
        mkdir(path.c_str(), S_IRWXU);
        return path;
    }();
    return folder;
}

std::string FileOf(PID id) {
    return Folder() + '/' + std::to_string(id);
}

// Copies the object's own bytes, so T must be trivially copyable and hold no pointers that matter
// to a reader.
template <class T>
void Append(std::string& bytes, const T& value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Takes the mutex itself. The flag and the removal share one lock, so a thread that ends later
// cannot bring the file back.
void Forget() {
    const std::lock_guard lock(mutex);
    isForgotten = true;
    unlink(FileOf(CurrentProcessId()).c_str());
}

// Needs mutex. A reader sees the old file or the new one, never half of one.
void Publish() {
    const PID id = CurrentProcessId();
    // What was noted while the id is still 0 stays in the lists and goes out with a later call.
    if (id == 0 || isForgotten)
        return;
    static const bool isWatched = (AtProcessEnd(EndStage::ReleaseResources, Forget), true);
    static_cast<void>(isWatched);

    std::vector<PublishedThread> threads = threadsAlive;
    std::ranges::sort(threads, {}, &PublishedThread::id);
    const PIB& process = ProcessInfoBlock();
    // Until the information block names the program, the module noted longest ago stands in for
    // it.
    const HMODULE program = process.pib_hmte       ? process.pib_hmte
                            : modulesInUse.empty() ? 0
                                                   : modulesInUse.front();
    const Header header{{id, process.pib_ulppid, process.pib_ultype, 1, program, getpid()},
                        ULONG(threads.size()),
                        ULONG(modulesInUse.size())};

    std::string bytes;
    Append(bytes, header);
    for (const PublishedThread& thread : threads)
        Append(bytes, thread);
    for (const HMODULE module : modulesInUse)
        Append(bytes, module);
    // Then for each module the count of its imports and their handles.
    for (const HMODULE module : modulesInUse) {
        // A lookup with find adds no entry to the map. A module without noted imports still gets a
        // count of 0, because Read expects one for each module.
        const auto found = importsOf.find(module);
        const std::vector<HMODULE> none;
        const std::vector<HMODULE>& imports = found == importsOf.end() ? none : found->second;
        Append(bytes, ULONG(imports.size()));
        for (const HMODULE imported : imports)
            Append(bytes, imported);
    }
    const std::string path = FileOf(id), fresh = path + ".new";
    const int file =
        open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0)
        return;
    // A short write counts as failure, and then the previous file stays in place.
    const bool isWhole = write(file, bytes.data(), bytes.size()) == ssize_t(bytes.size());
    close(file);
    if (!isWhole || rename(fresh.c_str(), path.c_str()) != 0)
        unlink(fresh.c_str());
}

void OnThreadEnd(TID id) {
    const std::lock_guard lock(mutex);
    std::erase_if(threadsAlive, [&](const PublishedThread& thread) { return thread.id == id; });
    Publish();
}

const bool isWatchingThreads = (AtThreadEnd(OnThreadEnd), true);

template <class T>
bool Take(const std::string& bytes, size_t& at, T& value) {
    // `at` never passes the end, so the subtraction cannot wrap.
    if (bytes.size() - at < sizeof value)
        return false;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    at += sizeof value;
    return true;
}

// On false, `status` may be partly filled and must be dropped.
bool Read(PID id, ProcessStatus& status) {
    const int file = open(FileOf(id).c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return false;
    std::string bytes;
    char block[4096];
    for (ssize_t count; (count = read(file, block, sizeof block)) > 0;)
        bytes.append(block, count);
    close(file);

    Header header;
    size_t at = 0;
    if (!Take(bytes, at, header) || header.facts.id != id)
        return false;
    status = {header.facts, {}, {}, {}};
    for (ULONG n = 0; n < header.threadCount; ++n)
        if (!Take(bytes, at, status.threads.emplace_back()))
            return false;
    for (ULONG n = 0; n < header.moduleCount; ++n)
        if (!Take(bytes, at, status.modules.emplace_back()))
            return false;
    for (const HMODULE module : status.modules) {
        ULONG count = 0;
        // Checked before the resize, so a damaged count cannot ask for huge memory. With 12 bytes
        // left and handles of 4 bytes, 3 passes and 4 fails. The Takes below therefore cannot
        // fail.
        if (!Take(bytes, at, count) || count > (bytes.size() - at) / sizeof(HMODULE))
            return false;
        std::vector<HMODULE>& imports = status.imports[module];
        imports.resize(count);
        for (HMODULE& imported : imports)
            Take(bytes, at, imported);
    }
    return true;
}

} // namespace

// Erasing first keeps a handle from being listed twice; one noted again moves to the end.
void NoteModuleInUse(HMODULE handle, bool isInUse) {
    const std::lock_guard lock(mutex);
    std::erase(modulesInUse, handle);
    if (isInUse)
        modulesInUse.push_back(handle);
    else
        importsOf.erase(handle);
    Publish();
}

// Imports of a module that is not in use are kept, but not written until it is.
void NoteModuleImports(HMODULE handle, std::vector<HMODULE> imports) {
    const std::lock_guard lock(mutex);
    importsOf[handle] = std::move(imports);
    Publish();
}

void PublishProcessStatus() {
    const std::lock_guard lock(mutex);
    Publish();
}

void NoteThreadStart() {
    const TID id = CurrentThreadId();
    const ULONG priority = CurrentTib2().tib2_ulpri;
    const std::lock_guard lock(mutex);
    // An entry left under the same id gives way to the new thread.
    std::erase_if(threadsAlive, [&](const PublishedThread& thread) { return thread.id == id; });
    threadsAlive.push_back({id, priority, gettid()});
    Publish();
}

std::vector<ProcessStatus> ReadProcessStatuses() {
    std::vector<PID> ids;
    if (DIR* folder = opendir(Folder().c_str())) {
        while (const dirent* entry = readdir(folder)) {
            const std::string_view name = entry->d_name;
            PID id = 0;
            // "12" is read to its end and is a status file, "12.new" stops at the dot and is an
            // unfinished one, and "." has no digits and is skipped.
            const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
            if (error != std::errc{})
                continue;
            if (end == name.data() + name.size())
                ids.push_back(id);
            else if (!IsProcessAlive(id)) // it died while it wrote
                unlink((Folder() + '/' + entry->d_name).c_str());
        }
        closedir(folder);
    }
    std::ranges::sort(ids);
    std::vector<ProcessStatus> statuses;
    for (const PID id : ids) {
        if (!IsProcessAlive(id)) {
            unlink(FileOf(id).c_str());
            continue;
        }
        // A file that has vanished or does not parse leaves its process out of the result.
        if (ProcessStatus status; Read(id, status))
            statuses.push_back(std::move(status));
    }
    return statuses;
}
