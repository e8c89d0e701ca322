// What the drawing entries need of metafiles: a presentation space associated with a metafile
// device records each call as the drawing order that plays it back.
#pragma once

#include <functional>
#include <string>

#include "platform/window/spaces.h"

namespace pm {

inline bool IsMetafileDevice(const Device& device) {
    return device.type == OD_METAFILE || device.type == OD_METAFILE_NOQUERY;
}

// Adds the order to what the space's metafile device holds; nothing when it has none. Called
// only for calls that succeeded, with the values that the program gave.
void Record(const Space& space, BYTE code, const std::string& data = {});

// A string at the current position, which a string at a given position has just set.
void RecordText(const Space& space, bool at, const CHAR* text, LONG length);

// An image at the current position, a row an order; one whose rows are longer than an order
// holds goes unrecorded.
void RecordImage(const Space& space, SIZEL size, const std::vector<BYTE>& bits);

// The same for an entry that has let go of the lock, with data taken from the space as the call
// left it. True, so that it can follow a call that succeeded: `return Set(...) && RecordTo(...)`.
bool RecordTo(HPS handle, BYTE code, const std::function<std::string(const Space&)>& data);

// Orders hold their numbers in the byte order of this machine, four bytes each.
std::string LongsData(std::initializer_list<LONG> values);
std::string PointsData(const std::vector<POINTL>& points);

// The metafile of a document whose graphics data holds the orders.
HMF NewMetafile(const std::string& orders);

} // namespace pm
