// Apart from text_file.cpp, so that a module which only prints imports only DosWrite.
#include "os2/errors.h"
#include "os2/lib/text_file.h"

APIRET CreateTextFile(TextFile& file, PCSZ path, std::span<char> buffer) {
    HFILE handle = 0;
    ULONG action = 0;
    // While the file is open, others may read it but not write it, and child processes do not
    // inherit the handle.
    const APIRET error =
        DosOpen(path, &handle, &action, 0, FILE_NORMAL,
                OPEN_ACTION_CREATE_IF_NEW | OPEN_ACTION_REPLACE_IF_EXISTS,
                OPEN_FLAGS_NOINHERIT | OPEN_SHARE_DENYWRITE | OPEN_ACCESS_WRITEONLY, nullptr);
    if (error == NO_ERROR)
        file = TextFileOver(handle, buffer);
    return error;
}

APIRET Close(TextFile& file) {
    // Flushes while the handle is still open, and closes it even if that fails.
    const APIRET writeError = Flush(file);
    const APIRET closeError = DosClose(file.handle);
    return writeError != NO_ERROR ? writeError : closeError;
}
