// Buffered text output: to a file, and to standard output. Lines end in CR LF.
#pragma once

#include <span>

#include "os2/files.h"
#include "os2/lib/format.h"

// Written with Print and Put. The first error is kept, and what is written after it is dropped, so
// it is enough to check the result of Flush or Close.
struct TextFile : Sink {
    HFILE handle = 0;
    APIRET error = 0;
    char* buffer = nullptr;
};

// Writes to a handle that is already open. The buffer must outlive the use of the file.
TextFile TextFileOver(HFILE handle, std::span<char> buffer);

// Creates the file, or empties it.
[[nodiscard]] APIRET CreateTextFile(TextFile& file, PCSZ path, std::span<char> buffer);

APIRET Flush(TextFile& file);
[[nodiscard]] APIRET Close(TextFile& file);

// A write that stores only some of the bytes, which is how OS/2 reports a full disk, is an error.
[[nodiscard]] APIRET WriteAll(HFILE handle, const void* bytes, ULONG count);

// Standard output keeps nothing between calls: there is nothing to flush, nothing is lost in a
// crash, and any thread may print. A text of up to PrintBufferSize bytes makes one DosWrite.
inline constexpr size_t PrintBufferSize = 256;
PRINTF_LIKE(1, 2) APIRET Print(const char* format, ...);
