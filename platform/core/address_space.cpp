/*
 * Keeps one word of attributes for each page of the first 512 MB, and answers allocation,
 * protection and access questions from that table instead of asking the host. ReserveAddressSpace
 * has to run first, because later mappings simply replace parts of its reservation. An allocation
 * finds free pages in the table, maps them and then records them, all under one mutex; checks read
 * the table without it. A page of the shared arena may be unknown until a hook has mapped it, so
 * several functions fetch it before they judge it.
 */
#include "platform/core/address_space.h"

#include <sys/mman.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <span>

#include "os2/errors.h"
#include "platform/core/guest_memory.h"
#include "platform/core/host_threads.h"
#include "platform/core/process.h"
#include "platform/core/stacks.h"
#include "platform/core/tiles.h"

// The bounds of os2run itself, from the linker.
extern "C" const char __executable_start[], _end[];

namespace {

// A page's attributes. The low bits are the PAG_ flags; a free page has none at all.
using Page = USHORT;
// The part of a page's word that DosSetMem replaces; the other bits stay for as long as the object
// does.
constexpr Page AccessBits = fPERM | PAG_GUARD | PAG_COMMIT;
// Set even on a page that is not committed, so that a word other than 0 means that the page is
// taken.
constexpr Page Allocated = 0x20;
// The only border between two objects that touch: without it they would look like one.
constexpr Page FirstOfObject = 0x40;
constexpr Page Shared = 0x80;
// A committed read-write private page holds 0x333: 0x13 for its access, 0x20 for Allocated and
// 0x300 for the defaults. The object's first page holds 0x373.
constexpr int DefaultShift = 8; // above it, the permissions that the object was allocated with
constexpr Page Kept = 0x1000;   // the layer's, which the program may use but not free or change

// That is 131072 pages. The table has one word more, which stays 0 and so stops a search that runs
// up to the limit.
constexpr ULONG PageCount = TiledLimit / PageSize;
// MAP_NORESERVE keeps the large reservation from being charged against the host's memory.
constexpr int Anonymous = MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE;

// Changed under the mutex and read without it: a check can only ever be as good as its moment.
Page pages[PageCount + 1];
std::mutex mutex;
// One slot for each 64 KB tile of the shared arena, filled at an object's first tile.
SharedMemoryRelease releaseOfTile[(SharedArenaEnd - SharedArenaStart) / TileSize];

void (*sharedArenaMissHook)();

// Subtracts rather than adds, because address + size can wrap: 0x1FFFF000 + 0xFFFFF000 gives
// 0x1FFFE000, which looks small, whereas the size is plainly more than the 0x1000 bytes left.
bool IsWithin(ULONG address, ULONG size, ULONG start, ULONG end) {
    return address >= start && address < end && size <= end - address;
}

// Of a range that is not empty and lies in guest memory.
std::span<Page> PagesOf(ULONG address, ULONG size) {
    // Takes in each page that is touched: 2 bytes at 0x12FFF give pages 0x12 and 0x13. A size of 0
    // would make size - 1 step back below the address.
    return {&pages[address / PageSize], &pages[(address + size - 1) / PageSize + 1]};
}

bool IsFree(ULONG address, ULONG size) {
    return std::ranges::none_of(PagesOf(address, size), std::identity{});
}

// False for a free page as well as for the first page of the next object, so either one ends a
// run.
bool ContinuesObject(Page page) {
    return (page & (Allocated | FirstOfObject)) == Allocated;
}

// One permission out of the mask is enough. A guard page counts as inaccessible until it is
// disarmed.
bool IsAccessible(Page page, Page anyPermission) {
    return (page & (PAG_COMMIT | PAG_GUARD)) == PAG_COMMIT && (page & anyPermission);
}

// The processors that OS/2 was made for execute whatever they can read, and programs rely on it.
// But shared memory is a file in the home folder, whose file system may let nothing be executed.
int HostProtection(ULONG flags, bool isShared = false) {
    // Uncommitted and guard pages are closed to the host too, so that touching one faults and the
    // layer hears of it.
    if (!IsAccessible(flags, fPERM))
        return PROT_NONE;
    // Reading is granted along with any other permission, even to a page that asked for writing
    // alone.
    return PROT_READ | (flags & PAG_WRITE ? PROT_WRITE : 0) |
           (flags & PAG_EXECUTE || !isShared ? PROT_EXEC : 0);
}

// MAP_FIXED swaps the old pages for zero-filled ones in one step. With flags of 0 it restores the
// closed reservation, so the host cannot put mappings of its own into the gap.
bool MapFresh(ULONG address, ULONG size, ULONG flags) {
    return mmap(PointerTo(address), size, HostProtection(flags), Anonymous | MAP_FIXED, -1, 0) !=
           MAP_FAILED;
}

// Expects the mutex to be held and the pages to be mapped already.
void RecordObject(ULONG address, ULONG size, ULONG flags, Page kind, Tiles tiles = Tiles::AsData) {
    std::ranges::fill(PagesOf(address, size),
                      kind | (flags & AccessBits) | (flags & fPERM) << DefaultShift);
    // After the fill, which would otherwise wipe the mark out again.
    pages[address / PageSize] |= FirstOfObject;
    // Only tiles that begin inside the object are described: one from 0x21000 to 0x41000 gets
    // selectors for 0x30000 and 0x40000, none for the tile at 0x20000.
    if (tiles == Tiles::AsData)
        for (ULONG tile = RoundUp(address, TileSize); tile < address + size; tile += TileSize)
            DescribeTile(tile, SegmentKind::Data);
}

void* MakePrivateObject(ULONG address, ULONG size, ULONG flags, Tiles tiles) {
    // Mapped before it is recorded, so that a failure leaves the table saying that the pages are
    // free.
    if (!MapFresh(address, size, flags))
        return nullptr;
    RecordObject(address, size, flags, Allocated, tiles);
    return PointerTo(address);
}

void* AllocateTiles(ULONG size, ULONG flags, bool fromTop, Tiles tiles = Tiles::AsData) {
    if (size == 0 || size > SharedArenaStart)
        return nullptr;
    // Held from the search to the record, or two threads could pick the same tiles.
    const std::lock_guard lock(mutex);
    ULONG run = 0;
    for (ULONG step = 0; step < SharedArenaStart - PrivateArenaStart; step += TileSize) {
        const ULONG tile = fromTop ? SharedArenaStart - TileSize - step : PrivateArenaStart + step;
        // Counts the free tiles in a row. For 0x18000 bytes the second one makes the run 0x20000,
        // which is enough. Going down, the current tile is then the lowest of the run; going up,
        // the run began at tile + TileSize - run.
        run = IsFree(tile, TileSize) ? run + TileSize : 0;
        if (run >= size)
            return MakePrivateObject(fromTop ? tile : tile + TileSize - run, size, flags, tiles);
    }
    return nullptr;
}

bool IsLayerMemory(ULONG address, ULONG size) {
    return IsWithin(address, size, AddressOf(__executable_start), AddressOf(_end)) ||
           IsOnHostStack(address, size);
}

bool Permits(const void* pointer, ULONG size, Page anyPermission) {
    const ULONG address = AddressOf(pointer);
    if (size == 0)
        return true;
    // A range that crosses the 512 MB limit fails here as well, and passes only if it is the
    // layer's own.
    if (!IsWithin(address, size, 0, TiledLimit))
        return IsLayerMemory(address, size);
    // At the first page that fails, the shared object or the stack at the start of the range may
    // still be brought in, and then the whole range is checked again. FetchSharedPage is false for
    // a page already in the table, so it cannot keep the recursion going.
    for (const Page page : PagesOf(address, size))
        if (!IsAccessible(page, anyPermission))
            return (FetchSharedPage(address) || ReachStack(address)) &&
                   Permits(pointer, size, anyPermission);
    return true;
}

bool IsValidChange(ULONG flags) {
    // Decommitting cannot be combined with PAG_COMMIT or PAG_GUARD.
    if (flags & PAG_DECOMMIT)
        return !(flags & ~(PAG_DECOMMIT | PAG_DEFAULT | fPERM));
    // Exactly one source of permissions is required: PAG_COMMIT alone fails, PAG_COMMIT with
    // PAG_DEFAULT passes, and adding PAG_READ to that fails again.
    return !(flags & ~(AccessBits | PAG_DEFAULT)) &&
           bool(flags & fPERM) != bool(flags & PAG_DEFAULT);
}

} // namespace

void ReserveAddressSpace() {
    void* const start = PointerTo(PrivateArenaStart);
    // MAP_FIXED_NOREPLACE fails if anything of the host's lies there already, instead of
    // overwriting it.
    if (mmap(start, TiledLimit - PrivateArenaStart, PROT_NONE, Anonymous | MAP_FIXED_NOREPLACE, -1,
             0) != start)
        AbandonProcess("cannot reserve the first 512 MB of memory: %s", std::strerror(errno));
}

void* AllocateMemory(ULONG size, ULONG flags) {
    return AllocateTiles(size, flags, false);
}

void* AllocateHighMemory(ULONG size, ULONG flags, Tiles tiles) {
    return AllocateTiles(size, flags, true, tiles);
}

void* AllocateMemoryAt(ULONG address, ULONG size, ULONG flags, Tiles tiles) {
    // Needs the alignment of a page and not of a tile, so an object placed here can begin inside a
    // tile.
    if (size == 0 || address % PageSize ||
        !IsWithin(address, size, PrivateArenaStart, SharedArenaStart))
        return nullptr;
    const std::lock_guard lock(mutex);
    return IsFree(address, size) ? MakePrivateObject(address, size, flags, tiles) : nullptr;
}

bool MapSharedMemory(ULONG address, ULONG size, ULONG flags, int file, off_t offset,
                     SharedMemoryRelease release) {
    // Whole tiles here, since releaseOfTile has one slot for each and two objects must not share
    // it.
    if (size == 0 || address % TileSize ||
        !IsWithin(address, size, SharedArenaStart, SharedArenaEnd))
        return false;
    const std::lock_guard lock(mutex);
    if (!IsFree(address, size))
        return false;
    const int protection = HostProtection(flags, true);
    if (mmap(PointerTo(address), size, protection, MAP_SHARED | MAP_FIXED, file, offset) ==
        MAP_FAILED)
        return false;
    RecordObject(address, size, flags, Allocated | Shared);
    // Stored for the first tile alone, because DosFreeMem looks it up by the object's base.
    releaseOfTile[(address - SharedArenaStart) / TileSize] = release;
    return true;
}

void OnSharedArenaMiss(void (*hook)()) {
    sharedArenaMissHook = hook;
}

bool FetchSharedPage(ULONG address) {
    // Also false for a page that was known before, so true tells the caller that something has
    // changed and a retry is worthwhile.
    if (!IsWithin(address, 1, SharedArenaStart, SharedArenaEnd) || pages[address / PageSize] ||
        !sharedArenaMissHook)
        return false;
    // The mutex must not be held here: a hook that calls MapSharedMemory takes it, and it is not
    // recursive.
    sharedArenaMissHook();
    return pages[address / PageSize];
}

// Takes no lock, so that FreeMemory and KeepFromProgram can call it while they hold the mutex.
ULONG ObjectSize(const void* base) {
    const ULONG address = AddressOf(base);
    if (address >= TiledLimit || address % PageSize || !(pages[address / PageSize] & FirstOfObject))
        return 0;
    const Page* first = &pages[address / PageSize];
    // Starts at the second page, because the first bears FirstOfObject and would end the search at
    // once.
    return (std::find_if_not(first + 1, std::cend(pages), ContinuesObject) - first) * PageSize;
}

// The selectors stay valid, because a segment register may still hold one.
APIRET FreeMemory(void* base) {
    const std::lock_guard lock(mutex);
    const ULONG size = ObjectSize(base);
    if (size == 0)
        return ERROR_INVALID_ADDRESS;
    std::ranges::fill(PagesOf(AddressOf(base), size), 0);
    MapFresh(AddressOf(base), size, 0);
    return NO_ERROR;
}

// A length of 1 byte covers the whole page. Passing the permissions without PAG_GUARD clears the
// guard, and leaving out PAG_COMMIT suits a page that is committed already.
bool DisarmGuardPage(ULONG address) {
    const Page page = address < TiledLimit ? pages[address / PageSize] : 0;
    return (page & PAG_GUARD) && DosSetMem(PointerTo(address), 1, page & fPERM) == NO_ERROR;
}

bool IsReadable(const void* address, ULONG size) {
    return Permits(address, size, fPERM);
}

bool IsWritable(const void* address, ULONG size) {
    return Permits(address, size, PAG_WRITE);
}

bool IsReadableString(const char* text) {
    // A string of the layer's own is judged by its first byte.
    if (AddressOf(text) >= TiledLimit)
        return IsLayerMemory(AddressOf(text), 1);
    // Checks one byte for each page, then searches to that page's end, so memchr never runs into a
    // page that has not been checked. From 0x12FF0 the first step is 0x10 bytes and the next
    // 0x1000.
    for (ULONG rest; IsReadable(text); text += rest) {
        rest = PageSize - AddressOf(text) % PageSize;
        if (std::memchr(text, 0, rest))
            return true;
    }
    return false;
}

APIRET DosAllocMem(PVOID* base, ULONG size, ULONG flags) {
    if (!IsWritable(base) || size == 0 || !(flags & fPERM) ||
        flags & ~(AccessBits | OBJ_TILE | OBJ_ANY))
        return ERROR_INVALID_PARAMETER;
    // A system with memory above 512 MB puts an object that may lie anywhere there, out of the way
    // of the others. This one has none, and keeps such objects as far from them as it can.
    void* const object =
        flags & OBJ_ANY ? AllocateHighMemory(size, flags) : AllocateMemory(size, flags);
    if (!object)
        return ERROR_NOT_ENOUGH_MEMORY;
    // Another thread may have changed the memory since the check above, and the object would then
    // be lost to everyone.
    if (!WriteGuest(base, object)) {
        FreeMemory(object);
        return ERROR_INVALID_PARAMETER;
    }
    return NO_ERROR;
}

// Marks each page, as DosSetMem may be called for any part of the object. A base where no object
// starts is ignored.
void KeepFromProgram(const void* base) {
    const std::lock_guard lock(mutex);
    if (const ULONG size = ObjectSize(base))
        for (Page& page : PagesOf(AddressOf(base), size))
            page |= Kept;
}

APIRET DosFreeMem(PVOID base) {
    if (AddressOf(base) < TiledLimit && pages[AddressOf(base) / PageSize] & Kept)
        return ERROR_ACCESS_DENIED;
    // The object may have been given to this process without being mapped yet, and its size is
    // unknown until then.
    FetchSharedPage(AddressOf(base));
    // FreeMemory also supplies the error for an address where no object starts. Past this line the
    // index below is in range.
    if (AddressOf(base) < SharedArenaStart || ObjectSize(base) == 0)
        return FreeMemory(base);
    return releaseOfTile[(AddressOf(base) - SharedArenaStart) / TileSize](base);
}

APIRET DosSetMem(PVOID address, ULONG size, ULONG flags) {
    if (size == 0 || !IsValidChange(flags))
        return ERROR_INVALID_PARAMETER;
    if (!IsWithin(AddressOf(address), size, 0, TiledLimit))
        return ERROR_INVALID_ADDRESS;
    FetchSharedPage(AddressOf(address));

    const std::lock_guard lock(mutex);
    const std::span<Page> range = PagesOf(AddressOf(address), size);
    // The first page may be anywhere in an object, but the rest must continue it, so one call
    // cannot span two objects.
    if (!range.front() || !std::ranges::all_of(range.subspan(1), ContinuesObject))
        return ERROR_INVALID_ADDRESS;
    // Only what is not committed can be committed, and only what is can be changed. Whether
    // another process has committed a shared page is not known here.
    const auto refuses = [&](Page page) {
        return !(page & Shared) && (page & PAG_COMMIT) == (flags & PAG_COMMIT);
    };
    const bool isDecommit = flags & PAG_DECOMMIT;
    const bool isShared = range.front() & Shared;
    if (std::ranges::any_of(range, refuses) || (isDecommit && isShared) || range.front() & Kept)
        return ERROR_ACCESS_DENIED;

    // The host works on whole pages: 0x1000 bytes from 0x21234 become 0x2000 bytes from 0x21000.
    const ULONG start = AddressOf(address) & -PageSize;
    const ULONG length = range.size() * PageSize;
    // All pages of an object carry the same defaults, so the first page speaks for the range:
    // 0x373 >> 8 leaves 3, read and write.
    const Page permissions = flags & (PAG_DEFAULT | PAG_DECOMMIT)
                                 ? range.front() >> DefaultShift & fPERM
                                 : flags & fPERM;
    const Page access = permissions | (flags & PAG_GUARD) | (isDecommit ? 0 : PAG_COMMIT);
    // Decommitting maps new pages rather than closing the old ones, so their contents go and a
    // later commit finds zeros.
    if (isDecommit ? !MapFresh(start, length, access)
                   : mprotect(PointerTo(start), length, HostProtection(access, isShared)) != 0)
        return ERROR_NOT_ENOUGH_MEMORY;
    // Written once the host has agreed, so the table does not promise access that was refused.
    for (Page& page : range)
        page = (page & ~AccessBits) | access;
    return NO_ERROR;
}

APIRET DosQueryMem(PCVOID pointer, ULONG* guestSize, ULONG* guestFlags) {
    ULONG asked = 0;
    if (!ReadGuest(guestSize, asked) || asked == 0)
        return ERROR_INVALID_PARAMETER;
    // QueryPages writes through its pointers unchecked, so it is given local variables and not the
    // program's.
    ULONG size = asked, flags = 0;
    if (const APIRET error = QueryPages(pointer, &size, &flags))
        return error;
    return WriteGuest(guestSize, size) && WriteGuest(guestFlags, flags) ? NO_ERROR
                                                                        : ERROR_INVALID_PARAMETER;
}

APIRET QueryPages(PCVOID pointer, ULONG* size, ULONG* flags) {
    const ULONG address = AddressOf(pointer);
    if (!IsWithin(address, 1, PrivateArenaStart, TiledLimit))
        return ERROR_INVALID_ADDRESS;
    FetchSharedPage(address);

    const Page first = pages[address / PageSize];
    // The clamp keeps the sum from wrapping when the caller asks for as much as 0xFFFFFFFF bytes.
    const ULONG end = address + std::min(*size, TiledLimit - address);
    ULONG next = (address & -PageSize) + PageSize;
    // Stops where any attribute changes and, as FirstOfObject is masked out of the pattern, at the
    // start of the next object. The size counts from the address itself: from 0x21234 with a
    // change at 0x23000 it is 0x1DCC.
    while (next < end && pages[next / PageSize] == (first & ~FirstOfObject))
        next += PageSize;

    *size = std::min(next, end) - address;
    *flags = (first & AccessBits) | (first ? 0 : PAG_FREE) | (first & Shared ? PAG_SHARED : 0) |
             (first & FirstOfObject ? PAG_BASE : 0);
    return NO_ERROR;
}
