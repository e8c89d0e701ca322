// Lock ranges, the command list of Dos16FileIO and the request lists of DosListIO.
#include "os2/file_requests.h"

#include "os2/errors.h"
#include "runtime/fields.h"
#include "runtime/formatters/file_system.h"

namespace {

template <class Lock>
void PrintLock(View<Lock> lock) {
    FIELD(lock, lOffset);
    FIELD(lock, lRange);
}

// Dos16FileIO. A view of a command reaches to the end of the list, and each printer of a command
// returns what is left behind it.

using Commands = View<USHORT>;

template <class Record>
void PrintLockRecord(View<Record> record) {
    if constexpr (std::is_same_v<Record, FIOLOCKREC>)
        FIELD(record, fShare);
    FIELD(record, cbStart);
    FIELD(record, cbLength);
}

template <class Record>
Commands PrintLockRecords(PCSZ name, View<Record> records, ULONG count) {
    PrintElements(name, records, count, PrintLockRecord<Record>);
    return records.template At<USHORT>(count * sizeof(Record));
}

Commands PrintFIOLOCKCMD(View<FIOLOCKCMD> command) {
    FIELD(command, usCmd);
    FIELD(command, cLockCnt);
    FIELD(command, cTimeOut);
    return PrintLockRecords("FIOLOCKREC", command.At<FIOLOCKREC>(sizeof(FIOLOCKCMD)),
                            GET(command, cLockCnt));
}

Commands PrintFIOUNLOCKCMD(View<FIOUNLOCKCMD> command) {
    FIELD(command, usCmd);
    FIELD(command, cUnlockCnt);
    return PrintLockRecords("FIOUNLOCKREC", command.At<FIOUNLOCKREC>(sizeof(FIOUNLOCKCMD)),
                            GET(command, cUnlockCnt));
}

Commands PrintFIOSEEKCMD(View<FIOSEEKCMD> command) {
    FIELD(command, usCmd);
    FIELD(command, fsMethod);
    FIELD(command, cbDistance);
    FIELD(command, cbNewPosition);
    return command.At<USHORT>(sizeof(FIOSEEKCMD));
}

Commands PrintFIOREADWRITE(View<FIOREADWRITE> command) {
    FIELD(command, usCmd);
    FIELD_BY(command, pbBuffer, FormatAddress);
    FIELD(command, cbBufferLen);
    FIELD(command, cbActualLen);
    return command.At<USHORT>(sizeof(FIOREADWRITE));
}

template <class Command>
Commands PrintCommand(PCSZ name, Commands commands, Commands (*print)(View<Command>)) {
    const auto command = As<Command>(commands);
    if (!command.IsWhole())
        return {};
    StartField(name);
    FormatAddress(command.address);
    const Indent deeper;
    return print(command);
}

Commands PrintNextCommand(Commands commands) {
    switch (commands.Value()) {
    case FIO_LOCK:
        return PrintCommand("FIOLOCKCMD", commands, PrintFIOLOCKCMD);
    case FIO_UNLOCK:
        return PrintCommand("FIOUNLOCKCMD", commands, PrintFIOUNLOCKCMD);
    case FIO_SEEK:
        return PrintCommand("FIOSEEKCMD", commands, PrintFIOSEEKCMD);
    case FIO_READ:
    case FIO_WRITE:
        return PrintCommand("FIOREADWRITE", commands, PrintFIOREADWRITE);
    default:
        return {};
    }
}

void PrintCommands(Commands commands) {
    while (commands.IsWhole())
        commands = PrintNextCommand(commands);
}

// DosListIO

template <class Request>
void PrintRequest(View<Request> request, bool atEntry) {
    const Indent deeper;
    FIELD(request, hFile);
    FIELD(request, CmdFlag);
    FIELD(request, Offset);
    FIELD(request, pBuffer);
    if (GET(request, CmdFlag) & (atEntry ? LISTIO_WRITE : LISTIO_READ))
        FormatHexDump(GET(request, pBuffer),
                      atEntry ? GET(request, NumBytes) : GET(request, Actual));
    FIELD(request, NumBytes);
    FIELD(request, Actual);
    FIELD(request, RetCode);
    FIELD(request, Reserved);
    PrintRow("Reserved2", PART(request, Reserved2));
    PrintRow("Reserved3", PART(request, Reserved3));
}

template <class Request>
void PrintRequests(View<Request> requests, ULONG mode, bool atEntry) {
    for (ULONG index = 0; const auto request = requests.Element(index); ++index) {
        PrintDetailPrefix("LISTIO[ %ld ]:\n", index);
        PrintRequest(request, atEntry);
        // In an ordered list, the requests behind one that failed were not performed.
        if (!atEntry && mode & LISTIO_ORDERED && GET(request, RetCode) != NO_ERROR)
            return;
    }
}

template <class Request>
void FormatRequests(Address array, ULONG count, ULONG mode, bool atEntry) {
    FormatPointer(array);
    FormatBuffer(array, SizeOfArray(count, sizeof(Request)), PrintRequests<Request>, mode, atEntry);
}

} // namespace

// clang-format off
void FormatFILELOCK32(PCVOID lock)    { FormatStructure(lock, PrintLock<FILELOCK>); }
void FormatFILELOCK16(Pointer16 lock) { FormatStructure(lock, PrintLock<FILELOCK>); }
void FormatFILELOCKL32(PCVOID lock)   { FormatStructure(lock, PrintLock<FILELOCKL>); }
// clang-format on

void FormatFileIOCommandList16(Pointer16 list, USHORT size) {
    FormatContents(list, PrintCommands, size);
}

void FormatLISTIOArray32(PCVOID requests, ULONG count, ULONG mode, BOOL atEntry) {
    FormatRequests<LISTIO>(requests, count, mode, atEntry);
}

void FormatLISTIOLArray32(PCVOID requests, ULONG count, ULONG mode, BOOL atEntry) {
    FormatRequests<LISTIOL>(requests, count, mode, atEntry);
}
