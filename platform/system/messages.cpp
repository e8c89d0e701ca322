// DosGetMessage, DosInsertMessage and DosQueryMessageCP. Messages bound into a program are not
// looked at: every message comes from its file.
#include <cstring>
#include <vector>

#include "os2/messages.h"
#include "platform/core/address_space.h"
#include "platform/core/gates.h"
#include "platform/core/guest_memory.h"
#include "platform/core/stubs.h"
#include "platform/system/message_files.h"

namespace {

using Strings = std::vector<std::string>;

// These entries remove one argument themselves, which the gate's plain return cannot do. So the
// caller's return address goes into that argument's slot, and the gate returns to a bare RET.
void RemoveFirstArgument() {
    // One stub serves all calls, so it is emitted on the first and kept.
    static const ULONG bareReturn = EmitStub({Return32(0)});
    CallerFrame& frame = CurrentCallerFrame();
    // The real address must be copied before the next line overwrites it.
    std::memcpy(frame.Arguments(), &frame.returnAddress, sizeof frame.returnAddress);
    frame.returnAddress = bareReturn;
}

template <class Entry>
APIRET ReadStrings(const Entry* table, ULONG count, Strings& strings) {
    // This must come before the copy, because the array below has room for no more than
    // MaximumInsertions entries.
    if (count > MaximumInsertions)
        return ERROR_MR_INV_IVCOUNT;
    // The table is copied as a whole, in the caller's own pointer format, and each string then
    // follows from the copy. One unreadable string fails the call, even if the message has no
    // place for it.
    Entry entries[MaximumInsertions];
    if (!ReadGuest(entries, table, count * sizeof *table))
        return ERROR_MR_UN_PERFORM;
    for (ULONG n = 0; n < count; ++n) {
        const char* text;
        if constexpr (std::is_pointer_v<Entry>)
            text = entries[n];
        else
            text = entries[n].Flat();
        if (!ReadGuestString(text, strings.emplace_back()))
            return ERROR_MR_UN_PERFORM;
    }
    return NO_ERROR;
}

// "%1" to "%9" take the strings; one without a string stays as it is.
std::string Insert(std::string_view message, const Strings& strings) {
    std::string text;
    for (size_t n = 0; n < message.size(); ++n) {
        // The subtraction is unsigned, so "%0" and characters below "1" become huge and fail the
        // test against the number of strings. At the end of the message MaximumInsertions does the
        // same, as ReadStrings lets no longer list through. With the strings A and B, "%2-%1 %3"
        // becomes "B-A %3".
        const ULONG index = n + 1 < message.size() ? message[n + 1] - '1' : MaximumInsertions;
        if (message[n] == '%' && index < strings.size()) {
            // The string is not searched for places itself, so a "%1" inside it stays as text.
            text += strings[index];
            ++n;
        } else {
            text += message[n];
        }
    }
    return text;
}

// As much as fits.
template <class Size>
APIRET Deliver(const std::string& text, PSZ buffer, ULONG size, Size* length) {
    // The length given back is what was stored, not what was needed, and no terminating zero is
    // added. A text of 20 bytes in a buffer of 12 stores 12, reports 12 and answers
    // ERROR_MR_MSG_TOO_LONG.
    const ULONG stored = std::min<size_t>(text.size(), size);
    if (!WriteGuest(buffer, text.data(), stored) || !WriteGuest(length, Size(stored)))
        return ERROR_MR_UN_PERFORM;
    return stored < text.size() ? ERROR_MR_MSG_TOO_LONG : NO_ERROR;
}

// In place of a message that cannot be had, the system's message that says why.
std::string Explanation(APIRET error, ULONG number, const std::string& fileName) {
    MessageFile system;
    std::string text;
    // The error code serves as the message number in the system's file. If that file or message
    // cannot be had either, the text is empty; the failure is not explained in turn.
    if (ReadMessageFile("OSO001.MSG", system) || FindMessage(system, error, text))
        return {};
    char digits[sizeof "65535"];
    std::snprintf(digits, sizeof digits, "%04lu", number);
    // For an unknown number, "%1" is the number and "%2" the file; otherwise "%1" is the file. The
    // number is padded to four digits, so 7 shows as 0007.
    return Insert(text,
                  error == ERROR_MR_MID_NOT_FOUND ? Strings{digits, fileName} : Strings{fileName});
}

// The program's own strings go only into the message it asked for. When that cannot be had, the
// buffer gets the explanation instead, so a caller that prints it regardless still shows something
// useful.
template <class Entry, class Size>
APIRET GetMessage(const Entry* table, ULONG count, PSZ buffer, ULONG size, ULONG number, PCSZ name,
                  Size* length) {
    Strings strings;
    if (const APIRET error = ReadStrings(table, count, strings))
        return error;
    std::string fileName;
    if (!ReadGuestString(name, fileName))
        return ERROR_MR_UN_PERFORM;
    MessageFile file;
    std::string text;
    APIRET error = ReadMessageFile(fileName.c_str(), file);
    if (!error)
        error = FindMessage(file, number, text);
    if (error)
        text = Explanation(error, number, fileName);
    else
        text = Insert(text, strings);
    const APIRET delivered = Deliver(text, buffer, size, length);
    // The first error wins: a failure to find the message is reported even if the explanation was
    // cut or could not be stored.
    return error ? error : delivered;
}

template <class Entry, class Size>
APIRET InsertMessage(const Entry* table, ULONG count, PCSZ message, ULONG messageLength, PSZ buffer,
                     ULONG size, Size* length) {
    Strings strings;
    if (const APIRET error = ReadStrings(table, count, strings))
        return error;
    std::string text;
    // The message is taken by its length and need not end in a zero.
    if (!ReadGuestBytes(message, messageLength, text))
        return ERROR_MR_UN_PERFORM;
    return Deliver(Insert(text, strings), buffer, size, length);
}

template <class Size>
APIRET QueryMessageCP(PSZ buffer, ULONG size, PCSZ name, Size* length) {
    MessageFile file;
    std::string description, fileName;
    if (!ReadGuestString(name, fileName))
        return ERROR_MR_UN_PERFORM;
    if (const APIRET error = ReadMessageFile(fileName.c_str(), file))
        return error;
    if (const APIRET error = DescribeMessageFile(file, description))
        return error;
    // Unlike a message, the description is not cut to fit: if it is too long, nothing is written,
    // not even the length.
    if (description.size() > size)
        return ERROR_BUFFER_OVERFLOW;
    if (!WriteGuest(buffer, description.data(), description.size()) ||
        !WriteGuest(length, Size(description.size())))
        return ERROR_MR_UN_PERFORM;
    return NO_ERROR;
}

} // namespace

APIRET DosTrueGetMessage(PCVOID, PSZ* table, ULONG count, PSZ buffer, ULONG size, ULONG number,
                         PCSZ file, ULONG* length) {
    // Done first, so that the stack comes out right whichever way the call ends.
    RemoveFirstArgument();
    return GetMessage(table, count, buffer, size, number, file, length);
}

APIRET DosIQueryMessageCP(PSZ buffer, ULONG size, PCSZ file, ULONG* length, PCVOID) {
    // The slot that is overwritten is the one `buffer` came in, so this relies on the parameter
    // being separate from the caller's frame.
    RemoveFirstArgument();
    return QueryMessageCP(buffer, size, file, length);
}

APIRET DosInsertMessage(PSZ* table, ULONG count, PCSZ message, ULONG messageLength, PSZ buffer,
                        ULONG size, ULONG* length) {
    return InsertMessage(table, count, message, messageLength, buffer, size, length);
}

APIRET16 Dos16TrueGetMessage(Far16<Far16<char>> table, USHORT count, Far16<char> buffer,
                             USHORT size, USHORT number, Far16<const char> file,
                             Far16<USHORT> length, Far16<const void>) {
    return GetMessage(table.Flat(), count, buffer.Flat(), size, number, file.Flat(), length.Flat());
}

APIRET16 Dos16InsMessage(Far16<Far16<char>> table, USHORT count, Far16<const char> message,
                         USHORT messageLength, Far16<char> buffer, USHORT size,
                         Far16<USHORT> length) {
    return InsertMessage(table.Flat(), count, message.Flat(), messageLength, buffer.Flat(), size,
                         length.Flat());
}

APIRET16 Dos16IQueryMessageCP(Far16<char> buffer, USHORT size, Far16<const char> file,
                              Far16<USHORT> length, Far16<const void>) {
    return QueryMessageCP(buffer.Flat(), size, file.Flat(), length.Flat());
}
