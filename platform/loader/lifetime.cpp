/*
 * Initialises, terminates and removes libraries as they are loaded and freed. LoadLibrary and the
 * slow path of QueryEntry go through Attempt, which holds a Turn while modules are linked and
 * initialised, and cleans up after a LoadFailure. Initialise works through prerequisites first and
 * records each module in `initialised`, which termination follows backwards. A Turn spans the
 * whole change, whereas ModuleMutex() is released whenever a routine runs.
 */
#include "platform/loader/lifetime.h"

#include <atomic>
#include <set>

#include "platform/core/address_space.h"
#include "platform/core/guest_calls.h"
#include "platform/core/process.h"
#include "platform/core/threads.h"
#include "platform/core/tiles.h"
#include "platform/loader/failure.h"

namespace {

constexpr ULONG Initialisation = 0;
constexpr ULONG Termination = 1;

std::vector<Module*> initialised; // in that order

// One thread at a time adds and removes libraries. Their routines may do so in turn, and while they
// run ModuleMutex() is free: a thread that only asks about modules never waits for one.
std::atomic<TID> changingThread;

// Does nothing unless the given thread holds the turn, so it can be registered with AtThreadEnd
// for threads that never took one.
void EndTurnOf(TID thread) {
    if (changingThread.compare_exchange_strong(thread, 0))
        changingThread.notify_all();
}

// A routine that loads or frees a library gets an inner Turn on the same thread. That one skips
// the wait and takes only the mutex, which RunRoutine has released, and the outermost Turn alone
// gives up the turn.
class Turn {
public:
    Turn() : isOutermost(changingThread != CurrentThreadId()) {
        // A failed exchange leaves the holder in `other`, which is the value to wait on. It has to
        // be 0 again before the next try.
        for (TID other = 0;
             isOutermost && !changingThread.compare_exchange_strong(other, CurrentThreadId());
             other = 0) {
            const BlockingRegion waiting;
            changingThread.wait(other);
        }
        ModuleMutex().lock();
    }
    Turn(const Turn&) = delete;
    ~Turn() {
        ModuleMutex().unlock();
        if (isOutermost)
            EndTurnOf(CurrentThreadId());
    }

private:
    bool isOutermost;
};

// Keeps a module, and all it imports, in memory.
struct Pin {
    Module& module;

    explicit Pin(Module& module) : module(module) { ++module.pinCount; }
    ~Pin() { --module.pinCount; }
};

// Returns whether the routine succeeded.
bool RunRoutine(Module& module, ULONG purpose) {
    const Image& image = module.image;
    if (!image.isLibrary || !image.entry)
        return true;
    const Target routine = TargetAt(module, *image.entry);
    const bool is16Bit = routine.kind == Target::Segmented;
    if (is16Bit && purpose == Termination)
        return true; // 16-bit libraries use the exit list instead

    Registers16 registers{};
    registers.ax = registers.di = module.handle;
    registers.si = image.heapSize;
    registers.ds = image.autoDataObject ? SelectorOf(module.bases[*image.autoDataObject])
                                        : SEL(LocalInfoSegment().selDS);

    // The routine may free libraries, and the pin makes ModulesInUse() count this module and its
    // imports while the code runs.
    const Pin pin(module);
    ModuleMutex().unlock();
    // Only the low word of a 16-bit result counts: 0x10000 would become 0, a failure.
    const ULONG result = is16Bit
                             ? USHORT(CallGuest16(ToFar16(PointerTo(routine.value)), {}, registers))
                             : CallGuest32(routine.value, {module.handle, purpose});
    ModuleMutex().lock();
    return result != 0;
}

// The state changes before the recursion, which ends circles. If A and B need each other and A
// comes first, B finds A Initialising, passes over it and runs its routine before A's.
void Initialise(Module& module) {
    if (module.state == Module::Loaded) {
        module.state = Module::Initialising;
        try {
            for (Module* prerequisite : module.prerequisites)
                Initialise(*prerequisite);
        } catch (const LoadFailure&) {
            module.state = Module::Failed;
            throw;
        }
        // A library that ends the process from its routine is terminated all the same.
        initialised.push_back(&module);
        module.state = RunRoutine(module, Initialisation) ? Module::Ready : Module::Failed;
        // Libraries that the routine loaded now stand behind this module, so it moves to the end:
        // A, C becomes C, A, and A is terminated before C. After a failure it stays out.
        std::erase(initialised, &module);
        if (module.state == Module::Ready)
            initialised.push_back(&module);
    }
    if (module.state == Module::Failed)
        throw LoadFailure{ERROR_INIT_ROUTINE_FAILED, module.name,
                          "the initialisation of " + module.path + " failed"};
}

// The module leaves the list before its routine runs, so a nested removal or the caller's loop
// can't terminate it a second time.
void Terminate(Module& module) {
    std::erase(initialised, &module);
    RunRoutine(module, Termination);
}

void TerminateAll() {
    const Turn turn;
    while (!initialised.empty())
        Terminate(*initialised.back());
}

// A module already in the set is not followed again, which ends circles. Null slots are imports
// not linked yet.
void MarkInUse(const Module* module, std::set<const Module*>& inUse) {
    if (module && inUse.insert(module).second)
        for (const Module* imported : module->imported)
            MarkInUse(imported, inUse);
}

// Counting references would not do, since libraries may import from each other.
std::set<const Module*> ModulesInUse() {
    std::set<const Module*> inUse;
    for (const Module& module : Modules())
        if (module.loadCount > 0 || module.pinCount > 0 || module.IsSystemLibrary())
            MarkInUse(&module, inUse);
    return inUse;
}

// All routines run, last initialised first, before this call unlinks anything, so a routine can
// still call into the other unused libraries.
void RemoveUnusedLibraries() {
    std::set<const Module*> inUse;
    const auto isUnused = [&](const Module* module) { return !inUse.contains(module); };
    for (;;) {
        inUse = ModulesInUse(); // each routine may have loaded or freed something
        const auto last = std::find_if(initialised.rbegin(), initialised.rend(), isUnused);
        if (last == initialised.rend())
            break;
        Terminate(**last);
    }
    for (auto next = Modules().begin(); next != Modules().end();)
        if (Module& module = *next++; isUnused(&module))
            Unlink(module);
}

// Undoes a failed attempt, which added the modules from the `first` on.
void Abandon(size_t first) {
    // Routines may have removed modules during the attempt, leaving fewer than `first`. Without
    // the limit, std::next would run past the end.
    const auto added = std::next(Modules().begin(), std::min(first, Modules().size()));
    for (auto module = added; module != Modules().end(); ++module) {
        if (module->state == Module::Ready)
            continue;
        module->state = Module::Failed;
        module->loadCount = 0;
        // Clearing the slot leaves no pointer to a removed module, and lets LinkImported try again
        // later.
        for (auto older = Modules().begin(); older != added; ++older)
            std::ranges::replace(older->imported, &*module, nullptr); // a followed forwarder
    }
    RemoveUnusedLibraries();
}

template <class Action>
auto Attempt(Action action) {
    const Turn turn;
    const size_t first = Modules().size();
    try {
        return action();
    } catch (const LoadFailure&) {
        Abandon(first);
        throw;
    }
}

Module& RequireModule(HMODULE handle) {
    if (Module* module = FindModule(handle))
        return *module;
    throw LoadFailure{ERROR_INVALID_HANDLE, {}, {}};
}

} // namespace

void InitialiseProgram(Module& program) {
    AtThreadEnd(EndTurnOf);
    // Both handlers are in place before any routine runs, since a routine may end its thread or
    // the process.
    AtProcessEnd(EndStage::TerminateLibraries, TerminateAll);
    const Turn turn;
    ++program.pinCount; // for good
    Initialise(program);
}

HMODULE LoadLibrary(const std::string& name) {
    return Attempt([&] {
        Module& module = LinkLibrary(name);
        // The load count rises only after success, so until then the pin keeps the module from
        // being removed by a routine that frees something.
        const Pin pin(module);
        Initialise(module);
        ++module.loadCount;
        return module.handle;
    });
}

void FreeLibrary(HMODULE handle) {
    const Turn turn;
    Module& module = RequireModule(handle);
    if (module.loadCount == 0)
        throw LoadFailure{ERROR_INVALID_ACCESS, {}, {}};

    // At the end of the process the order of termination is settled, and memory no matter.
    if (--module.loadCount == 0 && !IsProcessEnding())
        RemoveUnusedLibraries();
}

Target QueryEntry(HMODULE handle, const EntryRequest& request) {
    {
        const std::lock_guard lock(ModuleMutex());
        // Without a list to fill, FindEntry links nothing and gives no target if a forwarder leads
        // to a module that isn't Ready. Only then is a turn needed.
        if (const auto target = FindEntry(RequireModule(handle), request, nullptr))
            return *target;
    }
    return Attempt([&] {
        const Pin pin(RequireModule(handle));
        std::vector<Module*> passed;
        // Given a list, FindEntry either returns a target or throws, so there is always one to
        // dereference here.
        const Target target = *FindEntry(pin.module, request, &passed);
        for (Module* module : passed)
            Initialise(*module);
        return target;
    });
}
