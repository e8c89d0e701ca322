// Print queues and queue processors, in the buffers of the 32-bit and the 16-bit calls.
#include "runtime/formatters/print16.h"
#include "runtime/formatters/spooler.h"
#include "runtime/formatters/spooler_buffers.h"

namespace {

void PrintPRQINFO16(View<PRQINFO16> queue) {
    FIELD(queue, szName);
    FIELD(queue, pad_1);
    FIELD(queue, uPriority);
    FIELD(queue, uStartTime);
    FIELD(queue, uUntilTime);
    FIELD(queue, pszSepFile);
    FIELD(queue, pszPrProc);
    FIELD(queue, pszDestinations);
    FIELD(queue, pszParms);
    FIELD(queue, pszComment);
    FIELD(queue, fsStatus);
    FIELD(queue, cJobs);
}

template <class Form>
void PrintPRQINFO3(View<PRQINFO3<Form>> queue) {
    FIELD(queue, pszName);
    FIELD(queue, uPriority);
    FIELD(queue, uStartTime);
    FIELD(queue, uUntilTime);
    FIELD(queue, fsType);
    FIELD(queue, pszSepFile);
    FIELD(queue, pszPrProc);
    FIELD(queue, pszParms);
    FIELD(queue, pszComment);
    FIELD(queue, fsStatus);
    FIELD(queue, cJobs);
    FIELD(queue, pszPrinters);
    FIELD(queue, pszDriverName);
    FIELD_BY(queue, pDriverData, FormatDRIVDATA);
}

template <class Form>
void PrintPRQINFO6(View<PRQINFO6<Form>> queue) {
    PrintPRQINFO3(As<PRQINFO3<Form>>(queue));
    FIELD(queue, pszRemoteComputerName);
    FIELD(queue, pszRemoteQueueName);
}

template <class Form>
void PrintPRQINFO8(View<PRQINFO8<Form>> queue) {
    FIELD(queue, pszName);
    FIELD(queue, fsType);
    FIELD(queue, fsStatus);
    FIELD(queue, flSettings);
    FIELD(queue, ulTimeoutToBackup);
    FIELD(queue, ulMaxJobs);
    FIELD(queue, ulMaxPagesPerJob);
    FIELD(queue, ulMaxKBPerJob);
    FIELD(queue, pszComment);
    FIELD(queue, pszPorts);
    FIELD(queue, pszDriverName);
    FIELD(queue, pszRemoteComputerName);
    FIELD(queue, pszRemoteQueueName);
    FIELD(queue, pszBackupComputerName);
    FIELD(queue, pszBackupQueueName);
    FIELD(queue, pszQueueSetup);
}

void PrintPRQPROCINFO(View<PRQPROCINFO> processor) {
    FIELD(processor, szQProcName);
}

// Calls use(name, printer) for the record of a level that is a queue and nothing else.
template <class Form, class Use>
void WithQueueRecord(ULONG level, Use use) {
    if (level == 1 && IsForm16<Form>)
        use("PRQINFO", PrintPRQINFO16);
    else if (level == 3)
        use("PRQINFO3", PrintPRQINFO3<Form>);
    else if (level == 6)
        use("PRQINFO6", PrintPRQINFO6<Form>);
    else if (level == 8)
        use("PRQINFO8", PrintPRQINFO8<Form>);
}

constexpr ULONG NoJobs = 0;

// Calls use(name, printer, level of the jobs) for a level that a query can return. At some of them
// each queue is followed by its jobs.
template <class Form, class Use>
void WithQueriedRecord(ULONG level, Use use) {
    if ((level == 1 || level == 2) && IsForm16<Form>)
        use("PRQINFO", PrintPRQINFO16, level == 2 ? 1 : NoJobs);
    else if (level == 3)
        use("PRQINFO3", PrintPRQINFO3<Form>, NoJobs);
    else if (level == 4)
        use("PRQINFO3", PrintPRQINFO3<Form>, 2);
    else if (level == 6)
        use("PRQINFO6", PrintPRQINFO6<Form>, NoJobs);
    else if (level == 7)
        use("PRQINFO3", PrintPRQINFO3<Form>, 4);
}

// Returns what follows the queue and its jobs.
template <class Form, class Queue>
Buffer PrintJobsOf(View<Queue> queue, ULONG jobLevel) {
    const Buffer rest = As<UCHAR>(queue).At(sizeof(Queue));
    return jobLevel == NoJobs ? rest : PrintJobRecords<Form>(rest, GET(queue, cJobs), jobLevel);
}

using QueueName = CHAR[QueueNameSize];

void FormatQueueName(View<QueueName> name) {
    FormatBoundedPsz(name.address, std::min(name.size, QueueNameSize));
}

template <class Form>
void PrintQueue(Buffer buffer, ULONG level) {
    if (level == 0 && IsForm16<Form> && buffer) {
        PrintDetailPrefix("Queue Name: ");
        return FormatQueueName(As<QueueName>(buffer));
    }
    if (level == 5 && !IsForm16<Form>)
        return PrintNameInPlace(buffer, "Queue Name");
    WithQueriedRecord<Form>(level, [&]<class Queue>(PCSZ name, Printer<Queue> print, ULONG jobs) {
        PrintRecord(buffer, name, print);
        PrintJobsOf<Form>(As<Queue>(buffer), jobs);
    });
}

template <class Form>
void PrintQueues(Buffer buffer, ULONG count, ULONG level) {
    if (level == 0 && IsForm16<Form>)
        return PrintValues<QueueName>(buffer, count, "Queue Name", FormatQueueName);
    if (level == 5 && !IsForm16<Form>)
        return PrintNamePointers(buffer, count, "Queue Name");
    WithQueriedRecord<Form>(level, [&]<class Queue>(PCSZ name, Printer<Queue> print, ULONG jobs) {
        for (ULONG index = 0; index < count && buffer; ++index) {
            PrintElement(name, index, As<Queue>(buffer), print);
            buffer = PrintJobsOf<Form>(As<Queue>(buffer), jobs);
        }
    });
}

template <class Form>
void FormatQueueFields(Address buffer, ULONG size, ULONG level) {
    WithQueueRecord<Form>(level, [=](PCSZ, auto print) { FormatContents(buffer, print, size); });
}

using enum SettableField::Kind;
constexpr SettableField QueueFields[] = {
    {2, Short, "uPriority"},
    {3, Short, "uStartTime"},
    {4, Short, "uUntilTime"},
    {5, String, "pszSepFile"},
    {6, String, "pszPrProc"},
    {7, String, "pszPrinters"},
    {8, String, "pszParms"},
    {9, String, "pszComment"},
    {10, Short, "fsType"},
    {12, String, "pszPrinters"},
    {13, String, "pszDriverName"},
    {14, DriverData, "pDriverData"},
    {15, String, "pszRemoteComputerName"},
    {16, String, "pszRemoteQueueName"},
    {17, String, "pszQueueSetup"},
};

template <class Form>
void PrintQueueSetting(Buffer buffer, ULONG level, ULONG parameter) {
    if (parameter != WholeRecord)
        return PrintSetField(buffer, QueueFields, parameter);
    WithQueueRecord<Form>(level, [=](PCSZ name, auto print) { PrintRecord(buffer, name, print); });
}

void PrintProcessors(Buffer buffer, ULONG count, ULONG level) {
    if (level == 0)
        PrintRecords(buffer, count, "PRQPROCINFO", PrintPRQPROCINFO);
}

} // namespace

void FormatPRQINFO32(PCVOID buffer, ULONG size, ULONG level) {
    FormatBuffer(buffer, size, PrintQueue<Form32>, level);
}

void FormatPRQINFO16(Pointer16 buffer, USHORT size, USHORT level) {
    FormatBuffer(buffer, size, PrintQueue<Form16>, level);
}

void FormatPRQINFOArray32(PCVOID buffer, ULONG count, ULONG size, ULONG level) {
    FormatBuffer(buffer, size, PrintQueues<Form32>, count, level);
}

void FormatPRQINFOArray16(Pointer16 buffer, USHORT count, USHORT size, USHORT level) {
    FormatBuffer(buffer, size, PrintQueues<Form16>, count, level);
}

void FormatPRQINFOFields32(PCVOID buffer, ULONG size, ULONG level) {
    FormatQueueFields<Form32>(buffer, size, level);
}

void FormatPRQINFOFields16(Pointer16 buffer, USHORT size, USHORT level) {
    FormatQueueFields<Form16>(buffer, size, level);
}

void FormatPRQINFOParmNum32(PCVOID buffer, ULONG size, ULONG level, ULONG parameter) {
    FormatBuffer(buffer, size, PrintQueueSetting<Form32>, level, parameter);
}

void FormatPRQINFOParmNum16(Pointer16 buffer, USHORT size, USHORT level, USHORT parameter) {
    FormatBuffer(buffer, size, PrintQueueSetting<Form16>, level, parameter);
}

void FormatPRQPROCINFOArray32(PCVOID buffer, ULONG count, ULONG size, ULONG level) {
    FormatBuffer(buffer, size, PrintProcessors, count, level);
}

void FormatPRQPROCINFOArray16(Pointer16 buffer, USHORT count, USHORT size, USHORT level) {
    FormatBuffer(buffer, size, PrintProcessors, count, level);
}
