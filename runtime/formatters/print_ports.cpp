// Printer ports, and the records of their protocol converters.
#include "os2/spooler_devices.h"
#include "runtime/formatters/print16.h"
#include "runtime/formatters/spooler.h"
#include "runtime/formatters/spooler_buffers.h"

namespace {

void PrintPRPORTINFO(View<PRPORTINFO> port) {
    FIELD(port, szPortName);
}

template <class Form>
void PrintPRPORTINFO1(View<PRPORTINFO1<Form>> port) {
    FIELD(port, pszPortName);
    FIELD(port, pszPortDriverName);
    FIELD(port, pszPortDriverPathName);
}

void PrintPRPORTINFO2(View<PRPORTINFO2> port) {
    FIELD(port, pszPortName);
    FIELD(port, pszPortDriver);
    FIELD(port, pszProtocolConverter);
    FIELD(port, ulReserved);
    FIELD(port, ulMode);
    FIELD(port, ulPriority);
}

void PrintPORTFROMQ(View<PORTFROMQ> port) {
    FIELD(port, pszComputer);
    FIELD(port, pszPort);
    FIELD(port, pszDeviceID);
    FIELD(port, flBidiCapabilities);
    FIELD(port, flJobs);
}

void PrintPORTSFROMQ(View<PORTSFROMQ> ports) {
    FIELD(ports, ulPorts);
    PrintRecords(As<UCHAR>(PART(ports, aPorts)), GET(ports, ulPorts), "PortFromQ", PrintPORTFROMQ);
}

void PrintPathName(View<CHAR> path) {
    PrintTextField("Path Name", path.address, path.size);
}

void PrintXLATECOMMAND(View<XLATECOMMAND> command) {
    FIELD(command, ulVersion);
    FIELD(command, ulFlags);
    FIELD(command, ulCommand);
}

void PrintPRINTERALERT(View<PRINTERALERT> alert) {
    FIELD(alert, ulpszPortName);
    FIELD(alert, ulCategory);
    FIELD(alert, ulType);
    FIELD(alert, interpreterID);
    FIELD(alert, bReserved);
    FIELD(alert, usSeverity);
    FIELD(alert, ulValue);
    FIELD(alert, ulPrinterJobID);
    FIELD(alert, ulpszAlertMsg);
}

template <class Form>
void PrintPorts(Buffer buffer, ULONG count, ULONG level) {
    if (level == 0)
        PrintRecords(buffer, count, "PRPORTINFO", PrintPRPORTINFO);
    else if (level == 1)
        PrintRecords(buffer, count, "PRPORTINFO1", PrintPRPORTINFO1<Form>);
}

using enum SettableField::Kind;
constexpr SettableField PortFields[] = {
    {1, String, "pszPortDriver"},
    {2, String, "pszProtocolConverter"},
    {3, Long, "ulMode"},
    {4, Long, "ulPriority"},
};

} // namespace

void FormatPRPORTINFO32(PCVOID buffer, ULONG size, ULONG level) {
    if (level == 2)
        FormatBuffer(buffer, size, PrintRecord<PRPORTINFO2>, "PRPORTINFO2", PrintPRPORTINFO2);
}

void FormatPRPORTINFOArray32(PCVOID buffer, ULONG count, ULONG size, ULONG level) {
    FormatBuffer(buffer, size, PrintPorts<Form32>, count, level);
}

void FormatPRPORTINFOArray16(Pointer16 buffer, USHORT count, USHORT size, USHORT level) {
    FormatBuffer(buffer, size, PrintPorts<Form16>, count, level);
}

void FormatPRPORTINFOParmNum32(PCVOID buffer, ULONG size, ULONG parameter) {
    FormatBuffer(buffer, size, PrintSetField, std::span(PortFields), parameter);
}

void FormatPortFromQArray32(PCVOID buffer, ULONG size, ULONG level) {
    if (level == 1)
        FormatContents(buffer, PrintPORTSFROMQ, size);
}

void FormatPathName32(PCVOID buffer, ULONG size, ULONG level) {
    if (level == 0)
        FormatContents(buffer, PrintPathName, size);
}

void FormatXlateCmdRecord32(PCVOID buffer) {
    FormatContents(buffer, PrintXLATECOMMAND);
}

void FormatPrinterAlertRecord32(PCVOID buffer, ULONG size) {
    FormatContents(buffer, PrintPRINTERALERT, size);
}
