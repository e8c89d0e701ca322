// A copy is tried first and asked about only when it faults, so that the common case costs no more
// than the copy. A fault may still be no error: a shared page that this process has not mapped
// yet, a stack that has not grown that far, or a page that another thread committed again after
// decommitting it under the copy. The checks of the page table tell those apart, and the copy is
// tried again; they never decide alone, since their answer is stale at once.
//
// A guard page outside a stack fails the copy and stays a guard page: the program's handler learns
// of it when the program itself touches the page, as it would have without the call.
#include "platform/core/guest_memory.h"

#include <algorithm>
#include <cstring>

#include "platform/core/address_space.h"
#include "platform/core/guarded_copy.h"

namespace {

// Faults that the checks explain come from other threads, which need not lose every time.
constexpr int Attempts = 4;

// The layer's own stack and static data lie beyond guest memory, and are no program's to change;
// one entry may thus call another with them. Nothing else beyond it is reached.
bool IsGuestMemory(ULONG address, ULONG size) {
    return address < TiledLimit && size <= TiledLimit - address;
}

bool IsOutOfReach(const void* pointer, ULONG size) {
    return !IsGuestMemory(AddressOf(pointer), size) && !IsReadable(pointer, size);
}

// `copy` returns 0 when it faulted; `isThere` asks the page table about the program's side, which
// maps shared pages and grows stacks as it goes.
template <class Copy, class IsThere>
bool Attempt(const void* guest, ULONG size, Copy copy, IsThere isThere) {
    if (size == 0)
        return true;
    if (IsOutOfReach(guest, size))
        return false;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        if (copy())
            return true;
        if (!isThere())
            return false;
    }
    return false;
}

// The length of the string at `from` if its zero comes within `limit` characters, or -1. Each page
// is scanned by itself, so that a fault names the page that caused it.
LONG StringLength(const char* from, ULONG limit) {
    ULONG length = 0;
    for (int faults = 0; faults < Attempts;) {
        const ULONG address = AddressOf(from) + length;
        if (!IsGuestMemory(address, 1))
            return -1;
        const ULONG count = std::min(PageSize - address % PageSize, limit + 1 - length);
        const ULONG size = GuardedStringSize(PointerTo<char>(address), count);
        if (size == 0) {
            if (!IsReadable(PointerTo(address), 1))
                return -1;
            ++faults;
        } else if (size <= count) {
            return LONG(length + size - 1);
        } else if ((length += count) > limit) {
            return -1;
        }
    }
    return -1;
}

} // namespace

bool ReadGuest(void* to, const void* from, ULONG size) {
    return Attempt(
        from, size, [&] { return GuardedCopy(to, from, size); },
        [&] { return IsReadable(from, size); });
}

bool WriteGuest(void* to, const void* from, ULONG size) {
    return Attempt(
        to, size, [&] { return GuardedCopy(to, from, size); },
        [&] { return IsWritable(to, size); });
}

bool FillGuest(void* to, BYTE value, ULONG size) {
    return Attempt(
        to, size, [&] { return GuardedFill(to, value, size); },
        [&] { return IsWritable(to, size); });
}

bool ReadGuestBytes(const void* from, ULONG size, std::string& bytes) {
    bytes.resize(size);
    return ReadGuest(bytes.data(), from, size);
}

bool ReadGuestString(const char* from, std::string& text, ULONG limit) {
    constexpr ULONG LongestLimit = 0x7FFFFFFE;
    limit = std::min(limit, LongestLimit);
    if (!IsGuestMemory(AddressOf(from), 1)) {
        if (!IsReadableString(from))
            return false;
        const size_t length = strnlen(from, limit + 1);
        if (length > limit)
            return false;
        text.assign(from, length);
        return true;
    }
    const LONG length = StringLength(from, limit);
    if (length < 0)
        return false;
    // Another thread may change the string meanwhile; what is read is what the bytes were then.
    text.resize(length);
    return ReadGuest(text.data(), from, length);
}

bool ExchangeGuest(ULONG* word, ULONG value, ULONG& previous) {
    return Attempt(
        word, sizeof *word, [&] { return GuardedExchange(word, value, &previous); },
        [&] { return IsWritable(word, sizeof *word); });
}

bool CompareExchangeGuest(ULONG* word, ULONG expected, ULONG wanted, ULONG& previous) {
    return Attempt(
        word, sizeof *word,
        [&] { return GuardedCompareExchange(word, expected, wanted, &previous); },
        [&] { return IsWritable(word, sizeof *word); });
}
