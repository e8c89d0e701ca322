// A small OS/2 program to try the tracer on. It looks for a file of settings that is not there,
// writes a note, reads it back and deletes it.
#include "os2/errors.h"
#include "os2/files.h"
#include "os2/lib/text_file.h"

namespace {

constexpr char NoteFile[] = "NOTE.TXT";
constexpr char Note[] = "Remember the milk, and the bread.";

APIRET Open(PCSZ name, ULONG flags, HFILE& file) {
    ULONG action = 0;
    return DosOpen(name, &file, &action, 0, FILE_NORMAL, flags,
                   OPEN_ACCESS_READWRITE | OPEN_SHARE_DENYWRITE, nullptr);
}

} // namespace

int main(int, char**) {
    HFILE file = 0;
    if (Open("NOTES.INI", OPEN_ACTION_OPEN_IF_EXISTS, file) == NO_ERROR)
        DosClose(file);

    APIRET error = Open(NoteFile, OPEN_ACTION_CREATE_IF_NEW | OPEN_ACTION_REPLACE_IF_EXISTS, file);
    if (error != NO_ERROR) {
        Print("Cannot create %s: error %lu\n", NoteFile, error);
        return 1;
    }

    char text[80] = {};
    ULONG count = 0;
    error = WriteAll(file, Note, sizeof Note - 1);
    if (error == NO_ERROR)
        error = DosSetFilePtr(file, 0, FILE_BEGIN, &count);
    if (error == NO_ERROR)
        error = DosRead(file, text, sizeof text - 1, &count);
    DosClose(file);
    DosDelete(NoteFile);

    if (error != NO_ERROR) {
        Print("Cannot keep the note: error %lu\n", error);
        return 1;
    }
    Print("The note says: %s\n", text);
    return 0;
}
