// Metafiles, kept as the bytes of their structured fields. Their drawing orders are not
// interpreted here, so a metafile cannot be played.
#include <fstream>
#include <iterator>
#include <map>

#include "os2/gpi_metafiles.h"
#include "platform/core/guest_memory.h"
#include "platform/files/paths.h"
#include "platform/window/spaces.h"

using namespace pm;

namespace {

// In bytes, 64 MiB. Loading and GpiSetMetaFileBits both hold to it, which keeps offsets and
// lengths well within a LONG.
constexpr LONG LargestMetafile = 0x4000000;
constexpr BYTE BeginDocument[] = {0xD3, 0xA8, 0xA8};
constexpr size_t FieldIdAt = 2; // after the length of the first structured field

std::map<HMF, std::string> metafiles;

std::optional<std::string> HostPathOf(PCSZ file) {
    std::string name, host;
    if (!file || !ReadGuestString(file, name) || ToHostPath(name, host) != NO_ERROR)
        return std::nullopt;
    return host;
}

// Needs at least five bytes, two of length and three of identifier. The comparison goes through
// BYTE because a signed char holds 0xD3 as -45, which would not equal the constant.
bool IsMetafile(const std::string& bytes) {
    return bytes.size() >= FieldIdAt + sizeof BeginDocument &&
           std::equal(std::begin(BeginDocument), std::end(BeginDocument), bytes.begin() + FieldIdAt,
                      [](BYTE a, char b) { return a == BYTE(b); });
}

// Holds the lock for as long as `body` runs, and turns the failure for an unknown handle into the
// type that `body` returns. A body may erase its own entry, but the reference it was given is dead
// from then on.
template <class Body>
auto WithMetafile(HMF handle, Body body) {
    const Locked locked;
    const auto found = metafiles.find(handle);
    return found == metafiles.end() ? decltype(body(found->second))(Fail(PMERR_INV_HMF))
                                    : body(found->second);
}

// The offset is checked before it is subtracted, so the subtraction cannot wrap. Of 10 bytes,
// offset 4 with length 6 passes and length 7 does not; offset 10 with length 0 passes.
bool IsRange(const std::string& bytes, LONG offset, LONG length) {
    return offset >= 0 && length >= 0 && ULONG(offset) <= bytes.size() &&
           ULONG(length) <= bytes.size() - offset;
}

} // namespace

HMF GpiLoadMetaFile(HAB, PCSZ file) {
    const Locked locked;
    const std::optional<std::string> host = HostPathOf(file);
    if (!host)
        return Fail(PMERR_INV_METAFILE);
    std::ifstream stream(*host, std::ios::binary);
    if (!stream)
        return Fail(PMERR_INV_METAFILE);
    // The parentheses around the first argument keep this from being parsed as the declaration of
    // a function.
    std::string bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    if (bytes.size() > LargestMetafile || !IsMetafile(bytes))
        return Fail(PMERR_INV_METAFILE);
    const HMF handle = NewHandle();
    metafiles[handle] = std::move(bytes);
    return handle;
}

BOOL GpiSaveMetaFile(HMF handle, PCSZ file) {
    return WithMetafile(handle, [&](std::string& bytes) -> BOOL {
        const std::optional<std::string> host = HostPathOf(file);
        if (!host)
            return Fail(PMERR_INV_METAFILE);
        std::ofstream stream(*host, std::ios::binary | std::ios::trunc);
        // Flushing here brings out a write error, such as a full disk, while the metafile is still
        // held; the handle stays valid on failure.
        if (!stream.write(bytes.data(), bytes.size()) || !stream.flush())
            return Fail(PMERR_INV_METAFILE);
        // As on OS/2, a saved metafile is gone from the program.
        metafiles.erase(handle);
        return TRUE;
    });
}

BOOL GpiDeleteMetaFile(HMF handle) {
    return WithMetafile(handle, [&](std::string&) -> BOOL { return metafiles.erase(handle); });
}

// Looks the handle up itself, since its failure value is GPI_ALTERROR and not the plain failure
// that WithMetafile gives.
LONG GpiQueryMetaFileLength(HMF handle) {
    const Locked locked;
    const auto found = metafiles.find(handle);
    return found == metafiles.end() ? Fail(PMERR_INV_HMF, GPI_ALTERROR)
                                    : LONG(found->second.size());
}

BOOL GpiQueryMetaFileBits(HMF handle, LONG offset, LONG length, BYTE* data) {
    return WithMetafile(handle, [&](std::string& bytes) -> BOOL {
        if (!IsRange(bytes, offset, length))
            return Fail(offset < 0 || ULONG(offset) > bytes.size() ? PMERR_INV_METAFILE_OFFSET
                                                                   : PMERR_INV_METAFILE_LENGTH);
        return WriteGuest(data, bytes.data() + offset, length) || Fail(PMERR_INV_METAFILE_LENGTH);
    });
}

// Bits past the end make the metafile longer.
BOOL GpiSetMetaFileBits(HMF handle, LONG offset, LONG length, const BYTE* data) {
    return WithMetafile(handle, [&](std::string& bytes) -> BOOL {
        // An offset equal to the size is allowed and appends.
        if (offset < 0 || ULONG(offset) > bytes.size())
            return Fail(PMERR_INV_METAFILE_OFFSET);
        // Subtracting from the limit avoids the overflow that adding offset and length could
        // cause.
        if (length < 0 || length > LargestMetafile - offset)
            return Fail(PMERR_INV_METAFILE_LENGTH);
        // The program's bytes are read into a copy first, so that a failed read leaves the
        // metafile as it was.
        std::string taken(length, '\0');
        if (!ReadGuest(taken.data(), data, length))
            return Fail(PMERR_INV_METAFILE_LENGTH);
        // With 10 bytes held, offset 8 and length 5 grow it to 13, after which the replacement
        // fits exactly.
        if (ULONG(offset + length) > bytes.size())
            bytes.resize(offset + length);
        bytes.replace(offset, length, taken);
        return TRUE;
    });
}

// The drawing orders of a metafile are not known here, so none can be drawn.
LONG GpiPlayMetaFile(HPS space, HMF handle, LONG, const LONG*, LONG*, LONG, PSZ) {
    const Locked locked;
    if (!FindSpace(space))
        return GPI_ERROR;
    if (!metafiles.contains(handle))
        return Fail(PMERR_INV_HMF, GPI_ERROR);
    return Fail(PMERR_INV_METAFILE, GPI_ERROR);
}
