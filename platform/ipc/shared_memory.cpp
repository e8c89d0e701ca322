/*
 * Keeps shared memory as objects of the shared table, each backed by a file that its holders map
 * at the address recorded in the object. Allocating picks a free range, makes the file and maps
 * it; getting opens an existing object and maps the same file. Giving only records the access in
 * the receiver's Holding and raises table->gifts, and the receiver maps the block itself once it
 * sees that giftsSeen lags behind. Freeing comes back through ReleaseMemory, which Map hands over
 * with each mapping.
 */
#include "platform/ipc/shared_memory.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <map>

#include "os2/shared_memory.h"
#include "platform/core/address_space.h"
#include "platform/core/guest_memory.h"
#include "platform/core/home.h"
#include "platform/core/process_table.h"
#include "platform/core/tiles.h"
#include "platform/ipc/objects.h"

using namespace ipc;

namespace {

constexpr std::string_view MemoryFolder = "\\SHAREMEM\\";
constexpr ULONG AccessFlags = fPERM | PAG_GUARD;
constexpr ULONG SharingFlags = OBJ_GIVEABLE | OBJ_GETTABLE;

// The value of table->gifts when this process last went through the holdings; while the two are
// equal there is nothing to map.
std::atomic<ULONG> giftsSeen;

// Named after the object's number, so that what a killed creator left behind is used again.
std::string FileOf(const Object& object) {
    return HomePath(("shared-" + std::to_string(NumberIn(object.handle))).c_str());
}

bool CreateFile(const Object& object) {
    const int file = open(FileOf(object).c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0)
        return false;
    // Reserving the space now makes a full disk fail the allocation here, instead of killing the
    // process with SIGBUS when it first touches a page. Whole pages are reserved because Map maps
    // whole pages.
    const bool hasRoom = posix_fallocate(file, 0, RoundUp(object.memory.size, PageSize)) == 0;
    close(file);
    return hasRoom;
}

// The unsigned subtraction checks both ends at once, as an address below the block wraps to a huge
// number. For a block at 0x10000 of 0x200 bytes, 0x101FF gives 0x1FF and matches, while 0xFFFF
// gives 0xFFFFFFFF and does not.
Object* FindMemoryAt(const void* address) {
    for (Object& object : table->objects.All())
        if (object.kind == Kind::Memory &&
            AddressOf(address) - object.memory.address < object.memory.size)
            return &object;
    return nullptr;
}

// An opening held by this process stands for a mapping. That holds because a failed Map is
// followed by CloseObject.
bool IsMapped(const Object* object) {
    return object && FindOpen(object->handle, Kind::Memory);
}

// The lowest free tiles of the shared arena, or 0.
ULONG FindRoom(ULONG size) {
    // The map sorts the blocks by address, so the walk below meets the gaps in rising order
    // whatever the order of the table.
    std::map<ULONG, ULONG> taken;
    for (const Object& object : table->objects.All())
        if (object.kind == Kind::Memory)
            taken[object.memory.address] = RoundUp(object.memory.size, TileSize);
    ULONG address = SharedArenaStart;
    // With one-tile blocks at tiles 0 and 3, a request for two tiles finds no gap before tile 0,
    // moves on to tile 1, and stops there because tiles 1 and 2 are free.
    for (const auto& [start, length] : taken) {
        if (start - address >= size)
            break;
        address = start + length;
    }
    return SharedArenaEnd - address >= size ? address : 0;
}

APIRET ReleaseMemory(void* base) {
    const TableLock lock;
    Object* const object = FindMemoryAt(base);
    if (!IsMapped(object))
        return ERROR_INVALID_ADDRESS;
    // Repeated gets by one process share a single mapping, so the pages go only with its last
    // opening.
    if (IsLastClose(*object))
        FreeMemory(base);
    CloseObject(*object);
    return NO_ERROR;
}

bool Map(const Object& object, ULONG flags) {
    const ULONG address = object.memory.address, size = object.memory.size;
    const int file = open(FileOf(object).c_str(), O_RDWR | O_CLOEXEC);
    if (file < 0)
        return false;
    const bool isMapped =
        MapSharedMemory(address, RoundUp(size, PageSize), flags, file, 0, ReleaseMemory);
    // The mapping stays valid after its descriptor is closed.
    close(file);
    // A last tile that is only partly used is described with its exact length. A size of two tiles
    // and 0x300 bytes describes the third tile with 0x300, although whole pages are mapped.
    if (isMapped && size % TileSize)
        DescribeTile(address + size / TileSize * TileSize, SegmentKind::Data, size % TileSize);
    return isMapped;
}

// Which pages the creator has committed is its own affair; the others may use them all.
APIRET OpenMemory(Object& object, ULONG access) {
    // This must be asked before OpenObject, which itself gives the process an opening and would
    // make the answer true.
    const bool wasMapped = IsMapped(&object);
    if (const APIRET error = OpenObject(object))
        return error;
    if (wasMapped || Map(object, access | PAG_COMMIT))
        return NO_ERROR;
    CloseObject(object);
    return ERROR_NOT_ENOUGH_MEMORY;
}

bool IsValidAccess(ULONG access) {
    // At least one bit of fPERM is required, so PAG_GUARD alone is refused.
    return access & fPERM && !(access & ~AccessFlags);
}

// One process cannot map memory into another, so a gift waits in the table until the receiver reads
// a queue or first refers to the address.
void AcceptGifts() {
    AttachTable();
    // Comparing without the lock keeps an ordinary miss cheap. MapGifts compares again under the
    // lock, as another thread may have mapped the gifts in between.
    if (table->gifts != giftsSeen) {
        const TableLock lock;
        MapGifts();
    }
}

// The variable exists only so that its initialiser registers the callback during static
// initialisation.
[[maybe_unused]] const bool acceptsGifts = (OnSharedArenaMiss(AcceptGifts), true);

} // namespace

void ipc::MapGifts() {
    if (table->gifts == giftsSeen)
        return;
    for (Holding& holding : table->holdings.All()) {
        const ULONG access = holding.giftAccess;
        if (!access || holding.process != CurrentProcessId())
            continue;
        // The offer is withdrawn before the mapping is tried, so a gift that cannot be mapped is
        // not tried again.
        holding.giftAccess = 0;
        Commit();
        if (Object& object = table->objects[holding.object]; !IsMapped(&object))
            OpenMemory(object, access);
    }
    // Gifts are counted under the same lock, so none can arrive between the scan and this line and
    // be missed.
    giftsSeen = table->gifts.load();
}

bool ipc::ReachSharedBytes(ULONG address, ULONG size, void (*use)(void* bytes)) {
    const Object* const object = FindMemoryAt(PointerTo(address));
    // FindMemoryAt ensures that the offset is below the block's size, so the subtraction in the
    // next check cannot wrap, as address + size could.
    const ULONG offset = object ? address - object->memory.address : 0;
    if (!object || size > object->memory.size - offset)
        return false;
    // mmap takes only page-aligned file offsets, so the range is widened to whole pages. With 4
    // KiB pages, 4 bytes at offset 0x1FFE give first 0x1000 and length 0x2000, and `use` gets the
    // mapping plus 0xFFE.
    const ULONG first = offset / PageSize * PageSize;
    const ULONG length = RoundUp(offset + size, PageSize) - first;
    const int file = open(FileOf(*object).c_str(), O_RDWR | O_CLOEXEC);
    if (file < 0)
        return false;
    void* const mapping = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_SHARED, file, first);
    close(file);
    if (mapping == MAP_FAILED)
        return false;
    use(static_cast<BYTE*>(mapping) + (offset - first));
    munmap(mapping, length);
    return true;
}

// Mappings that still exist outlive the unlink; the storage is freed with the last of them.
void ipc::DiscardMemory(const Object& memory) {
    unlink(FileOf(memory).c_str());
}

APIRET ipc::AllocateSharedMemory(PVOID& base, PCSZ name, ULONG size, ULONG flags) {
    const std::string key = ReadName(name, MemoryFolder);
    if (name && key.empty())
        return ERROR_INVALID_NAME;

    const TableLock lock;
    // Done before the name and the room are looked for, so that what dead processes held does not
    // stand in the way.
    ForgetDeadProcesses();
    if (name && FindNamed(key))
        return ERROR_ALREADY_EXISTS;
    const ULONG address = FindRoom(size);
    Object* const object = address ? CreateObject(Kind::Memory, key, /*isShared=*/true) : nullptr;
    if (!object)
        return ERROR_NOT_ENOUGH_MEMORY;
    // CreateFile and Map read the address and size from the object, so these come first. The flags
    // are kept for the later checks of OBJ_GETTABLE and OBJ_GIVEABLE.
    object->memory.address = address;
    object->memory.size = size;
    object->memory.flags = flags;

    // From here on, whoever finds this process dead removes the file.
    Commit();
    if (!CreateFile(*object) || !Map(*object, flags & (AccessFlags | PAG_COMMIT))) {
        CloseObject(*object);
        return ERROR_NOT_ENOUGH_MEMORY;
    }
    base = PointerTo(address);
    return NO_ERROR;
}

APIRET DosAllocSharedMem(PVOID* base, PCSZ name, ULONG size, ULONG flags) {
    // What remains are the access bits and any unknown ones, which IsValidAccess refuses.
    const ULONG access = flags & ~(SharingFlags | PAG_COMMIT | OBJ_TILE | OBJ_ANY);
    if (!IsWritable(base) || size == 0 || !IsValidAccess(access))
        return ERROR_INVALID_PARAMETER;
    // Checked before rounding, because RoundUp would wrap a size close to 4 GiB round to 0.
    if (size > SharedArenaEnd - SharedArenaStart)
        return ERROR_NOT_ENOUGH_MEMORY;
    PVOID made = nullptr;
    if (const APIRET error = AllocateSharedMemory(made, name, RoundUp(size, PageSize), flags))
        return error;
    if (!WriteGuest(base, made)) {
        DosFreeMem(made);
        return ERROR_INVALID_PARAMETER;
    }
    return NO_ERROR;
}

APIRET DosGetNamedSharedMem(PVOID* base, PCSZ name, ULONG access) {
    if (!IsWritable(base) || !IsValidAccess(access))
        return ERROR_INVALID_PARAMETER;
    const std::string key = ReadName(name, MemoryFolder);
    if (key.empty())
        return ERROR_INVALID_NAME;

    PVOID address;
    {
        // The lock ends with this block, before DosFreeMem below, which can lead to ReleaseMemory
        // and its own TableLock.
        const TableLock lock;
        Object* const object = FindNamed(key);
        if (!object)
            return ERROR_FILE_NOT_FOUND;
        if (const APIRET error = OpenMemory(*object, access))
            return error;
        address = PointerTo(object->memory.address);
    }
    if (!WriteGuest(base, address)) {
        DosFreeMem(address);
        return ERROR_INVALID_PARAMETER;
    }
    return NO_ERROR;
}

APIRET DosGetSharedMem(PVOID base, ULONG access) {
    if (!IsValidAccess(access))
        return ERROR_INVALID_PARAMETER;
    const TableLock lock;
    ForgetDeadProcesses();
    Object* const object = FindMemoryAt(base);
    if (!object)
        return ERROR_INVALID_ADDRESS;
    return object->memory.flags & OBJ_GETTABLE ? OpenMemory(*object, access) : ERROR_ACCESS_DENIED;
}

APIRET DosGiveSharedMem(PVOID base, PID receiver, ULONG access) {
    if (!IsValidAccess(access))
        return ERROR_INVALID_PARAMETER;
    const TableLock lock;
    // A block just given to this process may still be unmapped, so gifts are taken first and it
    // can be passed on without being touched.
    MapGifts();
    Object* const object = FindMemoryAt(base);
    if (!IsMapped(object))
        return ERROR_INVALID_ADDRESS;
    if (!(object->memory.flags & OBJ_GIVEABLE))
        return ERROR_ACCESS_DENIED;
    if (receiver == CurrentProcessId())
        return NO_ERROR;
    if (receiver == 0 || receiver > HighestProcessId || !IsProcessAlive(receiver))
        return ERROR_INVALID_PROCID;
    Holding* const holding = Hold(*object, receiver);
    if (!holding)
        return ERROR_NOT_ENOUGH_MEMORY;
    // Gifts that the receiver has not yet collected add up: PAG_READ followed by PAG_WRITE gives
    // both.
    holding->giftAccess = holding->giftAccess | access;
    // This makes giftsSeen out of date in every process, but only the receiver finds a holding
    // under its own id.
    ++table->gifts;
    return NO_ERROR;
}
