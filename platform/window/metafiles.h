// Metafiles as the window system shares them: a presentation space associated with a metafile
// device records each call as the drawing order that plays it back. All of these expect the lock
// to be held.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/window/spaces.h"

namespace pm {

inline bool IsMetafileDevice(const Device& device) {
    return device.type == OD_METAFILE || device.type == OD_METAFILE_NOQUERY;
}

// Adds the order to what the space's metafile device holds; nothing when it has none. Called
// only for calls that succeeded, with the values that the program gave.
void Record(const Space& space, BYTE code, const std::string& data = {});

// A string of the program's; one at a given position (`at`) starts at the current position, where
// its entry has just put it.
void RecordText(const Space& space, bool at, const CHAR* text, LONG length);

// An image at the current position, a row an order; one whose rows are longer than an order
// holds goes unrecorded.
void RecordImage(const Space& space, SIZEL size, const std::vector<BYTE>& bits);

// The same for an entry that has let go of the lock, which this takes, with data taken from the
// space as the call left it. True, so that it can follow a call that succeeded: `return Set(...) &&
// RecordTo(...)`.
bool RecordTo(HPS handle, BYTE code, const std::function<std::string(const Space&)>& data);

// Orders hold their numbers in the byte order of this machine, four bytes each.
std::string LongsData(std::initializer_list<LONG> values);
std::string PointsData(const std::vector<POINTL>& points);

// The metafile of a document whose graphics data holds the orders.
HMF NewMetafile(const std::string& orders);

// A new handle for the bytes of a metafile.
HMF KeepMetafile(std::string bytes);

// A copy of the bytes; none, with PMERR_INV_HMF, for an unknown handle.
std::optional<std::string> BytesOfMetafile(HMF handle);

} // namespace pm
