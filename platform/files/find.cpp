// Directory searches.
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

#include "os2/files16.h"
#include "platform/core/guest_memory.h"
#include "platform/files/attribute_lists.h"
#include "platform/files/letter_case.h"
#include "platform/files/paths.h"
#include "platform/files/status.h"
#include "platform/system/results.h"

namespace {

// It also stays below 0xFFFF, which a 16-bit caller passes to ask for a new search.
constexpr HDIR LastSearchHandle = 0xFFFE; // a 16-bit caller must be able to hold it
// A must-have bit lies eight places above the attribute it demands: FILE_DIRECTORY is 0x10,
// MUST_HAVE_DIRECTORY 0x1000.
constexpr int MustHaveShift = 8;
constexpr ULONG AllAttributes =
    FILE_READONLY | FILE_HIDDEN | FILE_SYSTEM | FILE_DIRECTORY | FILE_ARCHIVED;

// One search between calls. FindFirst fills in the names once, and Deliver walks them. The status
// of each is read only at delivery, so a file deleted in between is passed over, and one created
// later is not found.
struct Search {
    std::string folder; // on the host, with its final slash
    std::vector<std::string> names;
    // Index of the first name not yet dealt with. Names that were filtered out count as dealt
    // with.
    size_t next = 0;
    bool hasWildcard = false;
    ULONG attributes = 0;
    ULONG level = 0;
};

// Held for the whole of a FindFirst or FindNext, host calls included, because Deliver changes the
// stored search in place.
std::mutex searchesMutex;
std::map<HDIR, Search> searches;

// The rules are those of names with an extension: "?" matches nothing at a dot or at the end, and a
// dot matches the end, so that "*.*" finds every name.
bool Matches(std::string_view pattern, std::string_view name) {
    // Only a name without a dot may end where the pattern has one: "A." finds "A", but "A.B." does
    // not find "A.B".
    const bool hasDot = name.find('.') != name.npos;

    // reached[n]: the pattern so far can match the first n characters.
    std::vector<bool> reached(name.size() + 1);
    reached[0] = true;
    for (const char symbol : pattern) {
        std::vector<bool> after(reached.size());
        for (size_t n = 0; n < reached.size(); ++n) {
            if (!reached[n])
                continue;
            const bool atEnd = n == name.size();
            if (symbol == '*') {
                // A star reaches every position from the lowest one on, so higher starting points
                // could add nothing.
                std::fill(after.begin() + n, after.end(), true);
                break;
            }
            if (symbol == '?')
                after[atEnd || name[n] == '.' ? n : n + 1] = true;
            else if (!atEnd && FoldCase(symbol) == FoldCase(name[n]))
                after[n + 1] = true;
            else if (atEnd && symbol == '.' && !hasDot)
                after[n] = true;
        }
        reached = std::move(after);
    }
    // The pattern must have used up the whole name, not just a part of it.
    return reached.back();
}

bool IsDotEntry(std::string_view name) {
    return name == "." || name == "..";
}

// The order of an OS/2 directory.
bool ComesBefore(const std::string& a, const std::string& b) {
    if (IsDotEntry(a) != IsDotEntry(b))
        return IsDotEntry(a);
    // The host can hold "README" and "readme" side by side. Comparing their bytes gives such pairs
    // a fixed order, where the folded comparison would call them equal.
    if (IsSameIgnoringCase(a, b))
        return a < b;
    return std::ranges::lexicographical_compare(a, b, {}, FoldCase, FoldCase);
}

APIRET CollectMatches(const std::string& full, Search& search) {
    const std::string_view pattern = LastComponent(full);
    // Keeps its final separator, so the root is recognised below by its length alone.
    const std::string directory = full.substr(0, full.size() - pattern.size());
    if (const APIRET error = ToHostPath(directory, search.folder))
        return error;
    if (!search.folder.ends_with('/'))
        search.folder += '/';
    if (const APIRET error = ListHostFolder(search.folder, search.names))
        return error;

    // No OS/2 path could lead to a name with a backslash in it.
    const bool isRoot = directory.size() == RootLength;
    std::erase_if(search.names, [&](const std::string& name) {
        return !Matches(pattern, name) || name.find('\\') != name.npos ||
               (isRoot && IsDotEntry(name));
    });
    std::ranges::sort(search.names, ComesBefore);
    return NO_ERROR;
}

// With a wildcard the folder is listed. Without one the single name is taken as it is, and whether
// it exists and is wanted is left to StatusIfWanted at delivery.
APIRET Collect(PCSZ pattern, Search& search) {
    std::string full, host;
    if (const APIRET error = FullPath(pattern, full))
        return error;
    search.hasWildcard = HasWildcard(LastComponent(full));
    if (search.hasWildcard)
        return CollectMatches(full, search);

    if (const APIRET error = ToHostPath(full, host))
        return error;
    // Splits after the last slash: "/home/file" becomes "/home/" and "file".
    search.folder = host.substr(0, host.rfind('/') + 1);
    // The bare root has no name to report. The list stays empty, and Deliver answers
    // ERROR_NO_MORE_FILES.
    if (full.size() > RootLength)
        search.names = {host.substr(search.folder.size())};
    return NO_ERROR;
}

// Whether `directory` is one of those that the path `folder` passes through.
bool IsOnPath(const struct stat& directory, const std::string& folder) {
    // For "/a/b/" the steps are "/", "/a/" and "/a/b/", so the folder being searched is itself
    // among them.
    for (size_t slash = 0; slash != folder.npos; slash = folder.find('/', slash + 1)) {
        struct stat step;
        // Device and inode identify a directory whatever path leads to it. A step that cannot be
        // examined is passed over.
        if (stat(folder.substr(0, slash + 1).c_str(), &step) == 0 &&
            step.st_dev == directory.st_dev && step.st_ino == directory.st_ino)
            return true;
    }
    return false;
}

// A symbolic link counts as what it leads to. Hidden are the things that would trap a program
// walking a tree: a link back to a directory it came through, and pipes and devices.
std::optional<struct stat> StatusIfWanted(const Search& search, const std::string& name) {
    const std::string host = search.folder + name;
    struct stat status;
    // The link itself is looked at first, since stat alone would not tell that there is one. A
    // link that leads nowhere is left out.
    if (lstat(host.c_str(), &status) != 0)
        return {};
    const bool isLink = S_ISLNK(status.st_mode);
    if (isLink && stat(host.c_str(), &status) != 0)
        return {};
    if (S_ISDIR(status.st_mode)) {
        // Directories come only when asked for. The test for a loop applies to wildcard searches
        // only, so a link named outright is still found.
        if (!(search.attributes & (FILE_DIRECTORY | MUST_HAVE_DIRECTORY)) ||
            (isLink && search.hasWildcard && IsOnPath(status, search.folder)))
            return {};
    } else if (!S_ISREG(status.st_mode)) {
        return {};
    }
    // FindFirst lets no bits through above the must-have ones, so the shift leaves plain
    // attributes. For 0x1010 it gives 0x10, which only directories satisfy.
    const ULONG required = search.attributes >> MustHaveShift;
    if ((AttributesOf(status) & required) != required)
        return {};
    return status;
}

// 16-bit entries follow each other directly; 32-bit ones are aligned and linked.
template <class Form>
struct FindBuffer {
    std::string bytes;
    size_t lastEntry = 0;

    // Adds an entry, or returns false and leaves the buffer unchanged. The newest entry has a link
    // of 0, which marks the last. With 4-byte links, a first entry of 45 bytes puts the second at
    // 48, and the first link becomes 48.
    bool Add(const std::string& entry, size_t capacity) {
        constexpr bool isLinked = std::is_same_v<Form, Form32>;
        const size_t start = isLinked ? RoundUp(bytes.size(), sizeof(FindLink)) : bytes.size();
        const std::string link = isLinked ? BytesOf(FindLink{0}) : "";
        if (start + link.size() + entry.size() > capacity)
            return false;
        if (isLinked && start != 0)
            bytes.replace(lastEntry, link.size(), BytesOf(FindLink{start - lastEntry}));
        // Fills the gap before an aligned entry with zeros. Padding goes in only when another
        // entry follows.
        bytes.resize(start);
        bytes += link + entry;
        lastEntry = start;
        return true;
    }
};

// At level 3 the buffer starts with the EAOP that names the attributes, and the entries follow it:
// each a status, the attributes as a FEA list, and the name.
template <class Form>
APIRET Deliver(Search& search, PVOID buffer, ULONG size, typename Form::UInt* count) {
    using UInt = typename Form::UInt;
    UInt wanted = 0;
    if (!ReadGuest(count, wanted) || wanted == 0)
        return ERROR_INVALID_PARAMETER;
    // The count goes back with errors too, and failure to write it replaces the result.
    const auto answer = [&](APIRET error, UInt delivered) {
        return WriteGuest(count, delivered) ? error : ERROR_INVALID_PARAMETER;
    };
    const bool withAttributes = search.level == FIL_QUERYEASFROMLIST;
    // Entries are gathered apart and stored behind the EAOP, because ReadNamedAttributes needs the
    // caller's buffer again for each entry.
    const ULONG skipped = withAttributes ? sizeof(typename AttributeOperation<Form>::Type) : 0;
    if (size < skipped)
        return ERROR_BUFFER_OVERFLOW;
    UInt delivered = 0;
    FindBuffer<Form> found;
    for (; search.next < search.names.size() && delivered < wanted; ++search.next) {
        const std::string& name = search.names[search.next];
        const auto status = StatusIfWanted(search, name);
        if (!status)
            continue;
        const std::string host = search.folder + name;
        // The length byte leaves out the final zero.
        const std::string tail = char(name.size()) + name + '\0';
        std::string attributes;
        if (withAttributes) {
            if (const APIRET error = ReadNamedAttributes<Form>(buffer, host, attributes))
                return answer(error, delivered);
        }
        const ULONG level = withAttributes ? FIL_STANDARD : search.level;
        std::string entry;
        if (const APIRET error = EncodeStatus<Form>(*status, level, host, entry)) {
            if (delivered == 0)
                return answer(error, 0);
            break; // the entries found so far go back now, and the error with the next call
        }
        // The subtraction cannot wrap, as a buffer smaller than the EAOP was turned away above.
        if (found.Add(entry + attributes + tail, size - skipped)) {
            ++delivered;
            continue;
        }
        // A first entry whose attributes do not fit comes at the level that gives their size.
        if (withAttributes && delivered == 0 &&
            EncodeStatus<Form>(*status, FIL_QUERYEASIZE, host, entry) == NO_ERROR &&
            found.Add(entry + tail, size)) {
            // Returning skips the loop's own increment, and without this the next call would
            // deliver the same entry again. The answer is stored from the start of the buffer,
            // over the EAOP.
            ++search.next;
            return answer(StoreBytes(found.bytes, buffer, size) ? ERROR_INVALID_PARAMETER
                                                                : ERROR_EAS_DIDNT_FIT,
                          1);
        }
        break;
    }
    // If names are left, the first wanted one did not fit. It stays next, so a call with a larger
    // buffer can still get it.
    if (delivered == 0)
        return answer(
            search.next < search.names.size() ? ERROR_BUFFER_OVERFLOW : ERROR_NO_MORE_FILES, 0);
    const APIRET error =
        StoreBytes(found.bytes, static_cast<BYTE*>(buffer) + skipped, size - skipped);
    return answer(error, error ? 0 : delivered);
}

// Needs searchesMutex.
HDIR FreeSearchHandle() {
    // Gives the lowest free number, so closed handles are used again. The caller checks the upper
    // limit.
    HDIR handle = HDIR_SYSTEM + 1;
    while (searches.contains(handle))
        ++handle;
    return handle;
}

template <class Form, class UInt = typename Form::UInt>
APIRET FindFirst(PCSZ guestPattern, UInt* handle, ULONG attributes, PVOID buffer, ULONG size,
                 UInt* count, ULONG level) {
    std::string pattern;
    UInt asked = 0;
    if (!ReadGuestString(guestPattern, pattern) || !ReadGuest(handle, asked) ||
        attributes & ~(AllAttributes | AllAttributes << MustHaveShift))
        return ERROR_INVALID_PARAMETER;
    if (level != FIL_QUERYEASFROMLIST && !IsStatusLevel<Form>(level))
        return ERROR_INVALID_LEVEL;

    const std::lock_guard lock(searchesMutex);
    // All bits set, in the caller's width, asks for a new handle: 0xFFFF or 0xFFFFFFFF.
    // HDIR_SYSTEM may be named without being open; other numbers must belong to a search.
    const bool isNew = asked == std::numeric_limits<UInt>::max();
    if (!isNew && asked != HDIR_SYSTEM && !searches.contains(asked))
        return ERROR_INVALID_HANDLE;
    const HDIR chosen = isNew ? FreeSearchHandle() : asked;
    if (chosen > LastSearchHandle)
        return ERROR_NO_MORE_SEARCH_HANDLES;

    // Built apart from the table, so that a failure leaves a search already under this handle as
    // it was.
    Search search;
    search.attributes = attributes;
    search.level = level;
    if (const APIRET error = Collect(pattern.c_str(), search))
        return error;
    // An entry whose attributes did not fit has been delivered all the same.
    const APIRET error = Deliver<Form>(search, buffer, size, count);
    if (error && error != ERROR_EAS_DIDNT_FIT)
        return error;
    // Done before the search is stored, or a program that never received the number would leave it
    // taken.
    if (!WriteGuest(handle, UInt(chosen)))
        return ERROR_INVALID_PARAMETER;
    searches[chosen] = std::move(search);
    return error;
}

template <class Form>
APIRET FindNext(HDIR handle, PVOID buffer, ULONG size, typename Form::UInt* count) {
    // Level and attributes are those given to FindFirst; only the layout follows the present call.
    // Both widths share one table of searches.
    const std::lock_guard lock(searchesMutex);
    const auto search = searches.find(handle);
    if (search == searches.end())
        return ERROR_INVALID_HANDLE;
    return Deliver<Form>(search->second, buffer, size, count);
}

} // namespace

APIRET DosFindFirst(PCSZ pattern, HDIR* search, ULONG attributes, PVOID buffer, ULONG size,
                    ULONG* count, ULONG level) {
    return FindFirst<Form32>(pattern, search, attributes, buffer, size, count, level);
}

APIRET DosFindNext(HDIR search, PVOID buffer, ULONG size, ULONG* count) {
    return FindNext<Form32>(search, buffer, size, count);
}

APIRET DosFindClose(HDIR search) {
    const std::lock_guard lock(searchesMutex);
    return searches.erase(search) ? NO_ERROR : ERROR_INVALID_HANDLE;
}

APIRET16 Dos16FindFirst2(Far16<const char> pattern, Far16<USHORT> search, USHORT attributes,
                         Far16<void> buffer, USHORT size, Far16<USHORT> count, USHORT level,
                         ULONG) {
    return FindFirst<Form16>(pattern.Flat(), search.Flat(), attributes, buffer.Flat(), size,
                             count.Flat(), level);
}

// Has no level parameter, so entries come at FIL_STANDARD.
APIRET16 Dos16FindFirst(Far16<const char> pattern, Far16<USHORT> search, USHORT attributes,
                        Far16<void> buffer, USHORT size, Far16<USHORT> count, ULONG reserved) {
    return Dos16FindFirst2(pattern, search, attributes, buffer, size, count, FIL_STANDARD,
                           reserved);
}

APIRET16 Dos16FindNext(USHORT search, Far16<void> buffer, USHORT size, Far16<USHORT> count) {
    return FindNext<Form16>(search, buffer.Flat(), size, count.Flat());
}

APIRET16 Dos16FindClose(USHORT search) {
    return DosFindClose(search);
}
