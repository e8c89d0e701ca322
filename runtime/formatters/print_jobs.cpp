// Print jobs, in the buffers of the 32-bit and the 16-bit calls.
#include "runtime/formatters/print16.h"
#include "runtime/formatters/spooler.h"
#include "runtime/formatters/spooler_buffers.h"

namespace {

void PrintPRJINFO16(View<PRJINFO16> job) {
    FIELD(job, uJobId);
    FIELD(job, szUserName);
    FIELD(job, pad_1);
    FIELD(job, szNotifyName);
    FIELD(job, szDataType);
    FIELD(job, pszParms);
    FIELD(job, uPosition);
    FIELD(job, fsStatus);
    FIELD(job, pszStatus);
    FIELD(job, ulSubmitted);
    FIELD(job, ulSize);
    FIELD(job, pszComment);
}

template <class Form>
void PrintPRJINFO2(View<PRJINFO2<Form>> job) {
    FIELD(job, uJobId);
    FIELD(job, uPriority);
    FIELD(job, pszUserName);
    FIELD(job, uPosition);
    FIELD(job, fsStatus);
    FIELD(job, ulSubmitted);
    FIELD(job, ulSize);
    FIELD(job, pszComment);
    FIELD(job, pszDocument);
}

template <class Form>
void PrintPRJINFO3(View<PRJINFO3<Form>> job) {
    PrintPRJINFO2(As<PRJINFO2<Form>>(job));
    FIELD(job, pszNotifyName);
    FIELD(job, pszDataType);
    FIELD(job, pszParms);
    FIELD(job, pszStatus);
    FIELD(job, pszQueue);
    FIELD(job, pszQProcName);
    FIELD(job, pszQProcParms);
    FIELD(job, pszDriverName);
    // This one pointer is shown flat in both forms.
    FIELD_BY(job, pDriverData, [](Address driver) { FormatDRIVDATA(driver.Flat()); });
    FIELD(job, pszPrinterName);
}

template <class Form>
void PrintPRJINFO4(View<PRJINFO4<Form>> job) {
    PrintPRJINFO2(As<PRJINFO2<Form>>(job));
    FIELD(job, pszSpoolFileName);
    FIELD(job, pszPortName);
    FIELD(job, pszStatus);
    FIELD(job, ulPagesSpooled);
    FIELD(job, ulPagesSent);
    FIELD(job, ulPagesPrinted);
    FIELD(job, ulTimePrinted);
    FIELD(job, ulExtendJobStatus);
    FIELD(job, ulStartPage);
    FIELD(job, ulEndPage);
}

void PrintPRIDINFO16(View<PRIDINFO16> job) {
    FIELD(job, uJobId);
    FIELD(job, szComputerName);
    FIELD(job, szQueueName);
    FIELD(job, pad_1);
}

void PrintQMJOBINFO(View<QMJOBINFO> job) {
    FIELD(job, ulJobID);
    FIELD(job, pszComputerName);
    FIELD(job, pszQueueName);
}

template <class Form>
void PrintJobRecord(Buffer buffer, ULONG level) {
    if (level == 1 && IsForm16<Form>)
        PrintRecord(buffer, "PRJINFO", PrintPRJINFO16);
    else if (level == 2)
        PrintRecord(buffer, "PRJINFO2", PrintPRJINFO2<Form>);
    else if (level == 3)
        PrintRecord(buffer, "PRJINFO3", PrintPRJINFO3<Form>);
    else if (level == 4)
        PrintRecord(buffer, "PRJINFO4", PrintPRJINFO4<Form>);
}

template <class Form>
void PrintJob(Buffer buffer, ULONG level) {
    if (level == 0)
        PrintField("uJobId", As<USHORT>(buffer));
    else
        PrintJobRecord<Form>(buffer, level);
}

template <class Form>
void PrintJobs(Buffer buffer, ULONG count, ULONG level) {

    if (level == 0)
        PrintNumbers("uJobId", As<USHORT>(buffer), count);
    else if (level == 2 || (level == 1 && IsForm16<Form>))
        PrintJobRecords<Form>(buffer, count, level);
}

using enum SettableField::Kind;
constexpr SettableField JobFields[] = {
    {3, String, "pszNotifyName"},    {4, String, "pszDataType"},
    {5, String, "pszParms"},         {6, Short, "uPosition"},
    {7, Short, "Job In Use"},        {11, String, "pszComment"},
    {12, String, "pszDocument"},     {13, String, "pszStatus"},
    {14, Short, "uPriority"},        {16, String, "pszQProcParms"},
    {18, DriverData, "pDriverData"}, {19, String, "pszSpoolFileName"},
    {20, Long, "ulPagesSpooled"},    {21, Long, "ulPagesSent"},
    {22, Long, "ulPagesPrinted"},    {23, Long, "ulTimePrinted"},
    {24, Long, "ulExtendJobStatus"}, {25, Long, "ulStartPage"},
    {26, Long, "ulEndPage"},
};

template <class Form>
void PrintJobSetting(Buffer buffer, ULONG level, ULONG parameter) {
    if (parameter == WholeRecord)
        PrintJobRecord<Form>(buffer, level);
    else
        PrintSetField(buffer, JobFields, parameter);
}

} // namespace

template <class Form>
Buffer PrintJobRecords(Buffer buffer, ULONG count, ULONG level) {
    if (level == 1)
        return PrintRecords(buffer, count, "PRJINFO", PrintPRJINFO16);
    if (level == 2)
        return PrintRecords(buffer, count, "PRJINFO2", PrintPRJINFO2<Form>);
    return PrintRecords(buffer, count, "PRJINFO4", PrintPRJINFO4<Form>);
}

template Buffer PrintJobRecords<Form32>(Buffer, ULONG, ULONG);
template Buffer PrintJobRecords<Form16>(Buffer, ULONG, ULONG);

void FormatPRJINFO32(PCVOID buffer, ULONG size, ULONG level) {
    FormatBuffer(buffer, size, PrintJob<Form32>, level);
}

void FormatPRJINFO16(Pointer16 buffer, USHORT size, USHORT level) {
    FormatBuffer(buffer, size, PrintJob<Form16>, level);
}

void FormatPRJINFOArray32(PCVOID buffer, ULONG count, ULONG size, ULONG level) {
    FormatBuffer(buffer, size, PrintJobs<Form32>, count, level);
}

void FormatPRJINFOArray16(Pointer16 buffer, USHORT count, USHORT size, USHORT level) {
    FormatBuffer(buffer, size, PrintJobs<Form16>, count, level);
}

void FormatPRJINFOParmNum32(PCVOID buffer, ULONG size, ULONG level, ULONG parameter) {
    FormatBuffer(buffer, size, PrintJobSetting<Form32>, level, parameter);
}

void FormatPRJINFOParmNum16(Pointer16 buffer, USHORT size, USHORT level, USHORT parameter) {
    FormatBuffer(buffer, size, PrintJobSetting<Form16>, level, parameter);
}

void FormatPRIDINFO16(Pointer16 buffer, USHORT size) {
    FormatContents(buffer, PrintPRIDINFO16, size);
}

void FormatQMJOBINFO32(PCVOID buffer, ULONG size, ULONG level) {
    if (level == 0)
        FormatBuffer(buffer, size, PrintRecord<QMJOBINFO>, "QMJOBINFO", PrintQMJOBINFO);
}
