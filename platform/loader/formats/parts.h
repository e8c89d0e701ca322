// What the readers of the two formats offer and share.
#pragma once

#include "platform/loader/formats/reader.h"

inline constexpr char HeaderCutOff[] = "its header is cut off";
inline constexpr char NamesCutOff[] = "a name table is cut off";
inline constexpr BadImage MarkedFaulty{ERROR_EXE_MARKED_INVALID, "its linker marked it as faulty"};

Image ParseLx(Bytes file, ULONG headerOffset);
Image ParseNe(Bytes file, ULONG headerOffset);

void ReadNameTable(Reader table, Image& image);
void ReadNonResidentNames(Bytes file, ULONG offset, ULONG size, Image& image);

// These check what they add, and keep a small file from asking for unbounded memory.
void AddObject(Image& image, ImageObject object);
ULONG AddImport(Image& image, Import import); // returns its index
void AddExport(Image& image, Export entry);   // under the next ordinal
void AddFixup(Image& image, const Fixup& fixup);

// The index of an object that the file numbers from 1.
ULONG ObjectIndex(const Image& image, ULONG number);

// Names the automatic data segment and appends as much of the heap to it as fits.
void SetAutoData(Image& image, ULONG number, ULONG heapSize);

// The two packed forms of data; neither gives more than `limit` bytes.
std::vector<BYTE> ExpandIterated(Bytes packed, size_t limit);
std::vector<BYTE> ExpandCompressed(Bytes packed, size_t limit);
