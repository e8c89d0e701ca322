/*
 * TextFileOver joins a Sink to a handle, and its drain callback runs Flush, which writes the text
 * out and rewinds next. Print does this over a buffer on its own stack and flushes before it
 * returns.
 */
#include "os2/lib/text_file.h"

#include "os2/errors.h"

APIRET WriteAll(HFILE handle, const void* bytes, ULONG count) {
    ULONG written = 0;
    if (const APIRET error = DosWrite(handle, bytes, count, &written))
        return error;
    return written == count ? NO_ERROR : ERROR_DISK_FULL;
}

APIRET Flush(TextFile& file) {
    if (file.error == NO_ERROR && file.next != file.buffer)
        file.error = WriteAll(file.handle, file.buffer, file.next - file.buffer);
    // Rewinds after an error too, so that the sink has room again.
    file.next = file.buffer;
    return file.error;
}

TextFile TextFileOver(HFILE handle, std::span<char> buffer) {
    // The drain casts its Sink back, so this one must stay the base of a TextFile.
    const Sink sink{.next = buffer.data(),
                    .end = buffer.data() + buffer.size(),
                    .drain = [](Sink& full) { Flush(static_cast<TextFile&>(full)); },
                    .textMode = true};
    return {sink, handle, NO_ERROR, buffer.data()};
}

APIRET Print(const char* format, ...) {
    char buffer[PrintBufferSize];
    TextFile output = TextFileOver(StandardOutput, buffer);
    va_list arguments;
    va_start(arguments, format);
    PrintList(output, format, arguments);
    va_end(arguments);
    return Flush(output);
}
