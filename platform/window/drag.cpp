// Direct manipulation: the blocks that describe what is dragged, the string handles in them, and
// the messages of a transfer.
#include <algorithm>
#include <map>
#include <set>

#include "os2/errors.h"
#include "os2/memory.h"
#include "os2/pm_drag.h"
#include "os2/pm_messages.h"
#include "os2/pm_shell.h"
#include "platform/core/guest_memory.h"
#include "platform/window/system.h"

using namespace pm;

namespace {

// Keeps the count within the USHORT of the header and the block sizes far from overflow.
constexpr ULONG MostItems = 0x1000;
constexpr ULONG LongestString = 0xFFFF;
constexpr ULONG TransferSize = sizeof(DRAGTRANSFER); // the first field of each

// Strings are counted: adding one that is there hands back its handle and counts it once more.
struct Counted {
    // No two entries hold the same text, since DrgAddStrHandle looks for it before adding.
    std::string text;
    // At least 1 while the entry exists.
    ULONG uses;
};
// This and the other tables are shared by all threads and touched only under Locked.
std::map<HSTR, Counted> strings;
// Counted up before use, so the first handle is 1 and 0 can tell of failure.
HSTR lastString;

// Blocks handed out and not yet freed. An address is looked up here before its memory is read.
std::set<const void*> infos;
std::set<const void*> transfers;

// Called with the lock held, and gives it up during the system call. Other threads may change the
// tables meanwhile, so callers must not carry anything found in them across this call.
PVOID Allocate(ULONG size) {
    const Unlocked unlocked;
    PVOID base = nullptr;
    return DosAllocMem(&base, size, PAG_READ | PAG_WRITE | PAG_COMMIT) == NO_ERROR ? base : nullptr;
}

// The lock is given up here too, so callers take the address out of its set first; a second thread
// freeing the same block then fails at the set.
void Free(PVOID base) {
    const Unlocked unlocked;
    DosFreeMem(base);
}

// Hands back a copy of the header, so that a count is checked and used with the same value even if
// the program writes to the block in between. Sets the last error on failure.
bool ReadInfo(DRAGINFO* info, DRAGINFO& header) {
    if (!infos.contains(info) || !ReadGuest(info, header))
        return Fail(PMERR_INVALID_PARAMETERS);
    return true;
}

// The items follow the header directly, spaced by the size that the header names. The index is not
// checked here, so callers compare it with cditem first.
DRAGITEM* ItemAt(DRAGINFO* info, const DRAGINFO& header, ULONG index) {
    return reinterpret_cast<DRAGITEM*>(reinterpret_cast<BYTE*>(info) + sizeof(DRAGINFO) +
                                       index * header.cbDragitem);
}

// Ignores a handle that is not in the table, such as the zero of an unused field. The entry goes
// with its last use.
void Release(HSTR handle) {
    if (const auto found = strings.find(handle); found != strings.end() && !--found->second.uses)
        strings.erase(found);
}

// "<mechanism,format>" pairs, or "(mechanism,...)x(format,...)" for every pair of the lists,
// separated by commas.
std::vector<std::pair<std::string, std::string>> PairsOf(const std::string& rmf) {
    // "<A,X>,(B,C)x(Y,Z)" gives A-X, B-Y, B-Z, C-Y and C-Z, in that order.
    std::vector<std::pair<std::string, std::string>> pairs;
    // A text of blanks alone becomes empty: the first erase takes everything, and the second then
    // starts at npos + 1, which is 0.
    const auto trim = [](std::string text) {
        text.erase(0, text.find_first_not_of(' '));
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    };
    // Gives one part more than there are commas, so an empty text yields one empty part.
    const auto list = [&](const std::string& text) {
        std::vector<std::string> parts;
        size_t start = 0;
        for (size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1)
            parts.push_back(trim(text.substr(start, comma - start)));
        parts.push_back(trim(text.substr(start)));
        return parts;
    };
    for (size_t at = 0; at < rmf.size();) {
        if (rmf[at] == '<') {
            const size_t end = rmf.find('>', at);
            // An unfinished group ends the parsing, but the pairs found before it count.
            if (end == std::string::npos)
                break;
            const std::vector<std::string> pair = list(rmf.substr(at + 1, end - at - 1));
            // Anything but two parts between the angle brackets is passed over, and parsing goes
            // on behind them.
            if (pair.size() == 2)
                pairs.emplace_back(pair[0], pair[1]);
            at = end + 1;
        } else if (rmf[at] == '(') {
            const size_t close = rmf.find(')', at);
            // A bracket that is missing passes npos on to the next search, so that the single test
            // below covers all three.
            const size_t open = close == std::string::npos ? close : rmf.find('(', close);
            const size_t end = open == std::string::npos ? open : rmf.find(')', open);
            if (end == std::string::npos)
                break;
            for (const std::string& mechanism : list(rmf.substr(at + 1, close - at - 1)))
                for (const std::string& format : list(rmf.substr(open + 1, end - open - 1)))
                    pairs.emplace_back(mechanism, format);
            at = end + 1;
        } else {
            // Skips separators and whatever else stands between groups.
            ++at;
        }
    }
    return pairs;
}

} // namespace

DRAGINFO* DrgAllocDraginfo(ULONG count) {
    const Locked locked;
    if (count == 0 || count > MostItems) {
        Fail(PMERR_INVALID_PARAMETERS);
        return nullptr;
    }
    const ULONG size = sizeof(DRAGINFO) + count * sizeof(DRAGITEM);
    auto* info = static_cast<DRAGINFO*>(Allocate(size));
    if (!info) {
        Fail(PMERR_INVALID_PARAMETERS);
        return nullptr;
    }
    // Leaves the string handles at zero, which Release ignores, until the program fills the items
    // in.
    FillGuest(info, 0, size);
    const DRAGINFO header{size, sizeof(DRAGITEM), DO_DEFAULT, NULLHANDLE, 0, 0, USHORT(count), 0};
    WriteGuest(info, header);
    // From here on the other calls accept the block.
    infos.insert(info);
    return info;
}

BOOL DrgFreeDraginfo(DRAGINFO* info) {
    const Locked locked;
    // The strings named in the items keep their uses. To give them up, DrgDeleteDraginfoStrHandles
    // has to run before this, while the block is still known.
    if (!infos.erase(info))
        return Fail(PMERR_INVALID_PARAMETERS);
    Free(info);
    return TRUE;
}

// The block is in this process already: there is no other to give it.
BOOL DrgAccessDraginfo(DRAGINFO* info) {
    const Locked locked;
    return infos.contains(info) || Fail(PMERR_INVALID_PARAMETERS);
}

ULONG DrgQueryDragitemCount(DRAGINFO* info) {
    const Locked locked;
    DRAGINFO header;
    // Zero also stands for a block that is not known; the last error then tells the difference.
    return ReadInfo(info, header) ? header.cditem : 0;
}

DRAGITEM* DrgQueryDragitemPtr(DRAGINFO* info, ULONG index) {
    const Locked locked;
    DRAGINFO header;
    if (!ReadInfo(info, header))
        return nullptr;
    if (index >= header.cditem) {
        Fail(PMERR_INVALID_PARAMETERS);
        return nullptr;
    }
    // Points into the block itself, so what the program writes there changes the item, and the
    // pointer ends with the block.
    return ItemAt(info, header, index);
}

BOOL DrgQueryDragitem(DRAGINFO* info, ULONG size, DRAGITEM* item, ULONG index) {
    const Locked locked;
    DRAGINFO header;
    DRAGITEM copy;
    if (!ReadInfo(info, header))
        return FALSE;
    // The caller's buffer may be larger than an item, but only the size of an item is copied.
    if (index >= header.cditem || size < sizeof copy)
        return Fail(PMERR_INVALID_PARAMETERS);
    return (ReadGuest(ItemAt(info, header, index), copy) && WriteGuest(item, copy)) ||
           Fail(PMERR_INVALID_PARAMETERS);
}

BOOL DrgSetDragitem(DRAGINFO* info, const DRAGITEM* item, ULONG size, ULONG index) {
    const Locked locked;
    DRAGINFO header;
    DRAGITEM copy;
    if (!ReadInfo(info, header))
        return FALSE;
    if (index >= header.cditem || size < sizeof copy)
        return Fail(PMERR_INVALID_PARAMETERS);
    // Only the bytes are replaced. The uses of the old item's strings are not given back, nor are
    // those of the new one counted.
    return (ReadGuest(item, copy) && WriteGuest(ItemAt(info, header, index), copy)) ||
           Fail(PMERR_INVALID_PARAMETERS);
}

BOOL DrgDeleteDraginfoStrHandles(DRAGINFO* info) {
    const Locked locked;
    DRAGINFO header;
    if (!ReadInfo(info, header))
        return FALSE;
    for (ULONG index = 0; index < header.cditem; ++index) {
        DRAGITEM item;
        if (!ReadGuest(ItemAt(info, header, index), item))
            return Fail(PMERR_INVALID_PARAMETERS);
        // Takes one use for each field, so a string named by two fields loses two. The handles
        // stay written in the items, so a second call would count them down again.
        for (const HSTR handle : {item.hstrType, item.hstrRMF, item.hstrContainerName,
                                  item.hstrSourceName, item.hstrTargetName})
            Release(handle);
    }
    return TRUE;
}

DRAGTRANSFER* DrgAllocDragtransfer(ULONG count) {
    const Locked locked;
    if (count == 0 || count > MostItems) {
        Fail(PMERR_INVALID_PARAMETERS);
        return nullptr;
    }
    // One block holds all the transfers, side by side.
    auto* transfer = static_cast<DRAGTRANSFER*>(Allocate(count * sizeof(DRAGTRANSFER)));
    if (!transfer) {
        Fail(PMERR_INVALID_PARAMETERS);
        return nullptr;
    }
    FillGuest(transfer, 0, count * sizeof(DRAGTRANSFER));
    for (ULONG index = 0; index < count; ++index)
        WriteGuest(reinterpret_cast<BYTE*>(transfer + index), &TransferSize, sizeof TransferSize);
    // Only the first address is noted, so the array can be freed as a whole but not by the address
    // of a later transfer.
    transfers.insert(transfer);
    return transfer;
}

BOOL DrgFreeDragtransfer(DRAGTRANSFER* transfer) {
    const Locked locked;
    if (!transfers.erase(transfer))
        return Fail(PMERR_INVALID_PARAMETERS);
    Free(transfer);
    return TRUE;
}

HSTR DrgAddStrHandle(PCSZ text) {
    const Locked locked;
    std::string read;
    if (!text || !ReadGuestString(text, read, LongestString))
        return Fail(PMERR_INVALID_PARAMETERS);
    // Handles can stand for texts in comparisons because equal texts share one: adding "A" twice
    // gives the same handle with two uses, and it takes two deletions to remove it.
    for (auto& [handle, counted] : strings)
        if (counted.text == read) {
            ++counted.uses;
            return handle;
        }
    strings[++lastString] = {read, 1};
    return lastString;
}

BOOL DrgDeleteStrHandle(HSTR handle) {
    const Locked locked;
    if (!strings.contains(handle))
        return Fail(PMERR_INVALID_PARAMETERS);
    // The handle stays valid for as long as other uses remain.
    Release(handle);
    return TRUE;
}

// Copies as much of the string as fits with its zero, and tells how many characters that was.
ULONG DrgQueryStrName(HSTR handle, ULONG size, PSZ buffer) {
    const Locked locked;
    const auto found = strings.find(handle);
    // A size of zero must stop here, as size - 1 would wrap round to a huge length below.
    if (found == strings.end() || size == 0)
        return 0;
    // "document" with a size of 4 gives "doc": four bytes are written and 3 is returned.
    const std::string text = found->second.text.substr(0, size - 1);
    return WriteGuest(buffer, text.c_str(), text.size() + 1) ? ULONG(text.size())
                                                             : Fail(PMERR_INVALID_PARAMETERS);
}

ULONG DrgQueryStrNameLen(HSTR handle) {
    const Locked locked;
    const auto found = strings.find(handle);
    // Does not count the zero, so a buffer for DrgQueryStrName needs one byte more.
    return found == strings.end() ? 0 : ULONG(found->second.text.size());
}

MRESULT DrgSendTransferMsg(HWND window, ULONG message, MPARAM first, MPARAM second) {
    return WinSendMsg(window, message, first, second);
}

// The transfer goes as the first parameter, the flags as the second.
BOOL DrgPostTransferMsg(HWND window, ULONG message, DRAGTRANSFER* transfer, ULONG flags, ULONG,
                        BOOL) {
    return WinPostMsg(window, message, transfer, MPFROMLONG(flags));
}

// A null mechanism or format matches any.
BOOL DrgVerifyRMF(const DRAGITEM* item, PCSZ mechanism, PCSZ format) {
    const Locked locked;
    DRAGITEM copy;
    std::string wantedMechanism, wantedFormat;
    if (!ReadGuest(item, copy) || (mechanism && !ReadGuestString(mechanism, wantedMechanism)) ||
        (format && !ReadGuestString(format, wantedFormat)))
        return Fail(PMERR_INVALID_PARAMETERS);
    const auto found = strings.find(copy.hstrRMF);
    // An item without a known string supports nothing, which is an answer and not an error.
    if (found == strings.end())
        return FALSE;
    // Both must match within the same pair: "<A,X>,<B,Y>" does not support A with Y. Upper and
    // lower case differ.
    return std::ranges::any_of(PairsOf(found->second.text), [&](const auto& pair) {
        return (!mechanism || pair.first == wantedMechanism) &&
               (!format || pair.second == wantedFormat);
    });
}

// The desktop reports no pointer while a drag goes on, so no window can be dropped on: the drag
// ends at once, as when the user lets go over no target.
HWND DrgDrag(HWND, DRAGINFO* info, PCVOID, ULONG, LONG, PVOID) {
    const Locked locked;
    DRAGINFO header;
    // The result is null either way; the check is there to set the last error for a block that is
    // not known.
    if (!ReadInfo(info, header))
        return NULLHANDLE;
    return NULLHANDLE;
}
