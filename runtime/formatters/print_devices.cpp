// Print devices and their drivers, in the buffers of the 32-bit and the 16-bit calls.
#include "os2/spooler_devices.h"
#include "runtime/formatters/print16.h"
#include "runtime/formatters/spooler.h"
#include "runtime/formatters/spooler_buffers.h"

namespace {

// Devices.

void PrintPRDINFO16(View<PRDINFO16> device) {
    FIELD(device, szName);
    FIELD(device, szUserName);
    FIELD(device, uJobId);
    FIELD(device, fsStatus);
    FIELD(device, pszStatus);
    FIELD(device, time);
}

template <class Form>
void PrintPRDINFO3(View<PRDINFO3<Form>> device) {
    FIELD(device, pszPrinterName);
    FIELD(device, pszUserName);
    FIELD(device, pszLogAddr);
    FIELD(device, uJobId);
    FIELD(device, fsStatus);
    FIELD(device, pszStatus);
    FIELD(device, pszComment);
    FIELD(device, pszDrivers);
    FIELD(device, time);
    FIELD(device, usTimeOut);
}

void PrintPRINTERINFO(View<PRINTERINFO> printer) {
    FIELD(printer, flType);
    FIELD(printer, pszComputerName);
    FIELD(printer, pszPrintDestinationName);
    FIELD(printer, pszDescription);
    FIELD(printer, pszLocalName);
}

// Calls use(name, printer) for a level that has a record of several fields.
template <class Form, class Use>
void WithDeviceRecord(ULONG level, Use use) {
    if (level == 1 && IsForm16<Form>)
        use("PRDINFO", PrintPRDINFO16);
    else if (level == 3)
        use("PRDINFO3", PrintPRDINFO3<Form>);
}

void FormatPortName(View<PRPORTINFO> port) {
    FormatText(port.address, PortNameSize);
}

template <class Form>
void PrintDevice(Buffer buffer, ULONG level) {
    if (const auto port = As<PRPORTINFO>(buffer); level == 0 && port.IsWhole()) {
        PrintDetailPrefix("Port Name: ");
        return FormatPortName(port);
    }
    if (level == 2)
        return PrintNameInPlace(buffer, "Print Device Name");
    WithDeviceRecord<Form>(level, [=](PCSZ name, auto print) { PrintRecord(buffer, name, print); });
}

template <class Form>
void PrintDevices(Buffer buffer, ULONG count, ULONG level) {
    if (level == 0)
        return PrintValues<PRPORTINFO>(buffer, count, "Port Name", FormatPortName);
    if (level == 2)
        return PrintNamePointers(buffer, count, "Print Device Name");
    WithDeviceRecord<Form>(
        level, [=](PCSZ name, auto print) { PrintRecords(buffer, count, name, print); });
}

template <class Form>
void FormatDeviceFields(Address buffer, ULONG size, ULONG level) {
    WithDeviceRecord<Form>(level, [=](PCSZ, auto print) { FormatContents(buffer, print, size); });
}

using enum SettableField::Kind;
constexpr SettableField DeviceFields[] = {
    {3, String, "pszLogAddr"},
    {7, String, "pszComment"},
    {8, String, "pszDrivers"},
    {10, Short, "usTimeOut"},
};

template <class Form>
void PrintDeviceSetting(Buffer buffer, ULONG parameter) {
    if (parameter == WholeRecord)
        PrintRecord(buffer, "PRDINFO3", PrintPRDINFO3<Form>);
    else
        PrintSetField(buffer, DeviceFields, parameter);
}

void PrintPrinters(Buffer buffer, ULONG count, ULONG level) {
    if (level == 0)
        PrintRecords(buffer, count, "PRINTERINFO", PrintPRINTERINFO);
}

// Drivers.

void PrintPRDRIVINFO(View<PRDRIVINFO> driver) {
    if (!driver.IsWhole())
        return;
    StartField("szDrivName");
    PrintQuoted(TextAt(PART(driver, szDrivName).address, sizeof(PRDRIVINFO::szDrivName)));
    Write(",");
    FormatText(PART(driver, szDeviceName).address, sizeof(PRDRIVINFO::szDeviceName));
}

void PrintDRIVPROPS(View<DRIVPROPS> property) {
    FIELD(property, pszKeyName);
    FIELD(property, cbBuf);
    if (FIELD(property, pBuf))
        FormatHexDump(GET(property, pBuf), GET(property, cbBuf));
}

void PrintPRDRIVINFO2(View<PRDRIVINFO2> driver) {
    FIELD(driver, pszPrinterName);
    FIELD(driver, pszDriverName);
    FIELD(driver, usFlags);
    FIELD(driver, cDriverProps);
    PrintRecords(driver.At<UCHAR>(sizeof(PRDRIVINFO2)), GET(driver, cDriverProps), "DRIVPROPS",
                 PrintDRIVPROPS);
}

void PrintDriver(Buffer buffer) {
    PrintRecord(buffer, "PRDRIVINFO2", PrintPRDRIVINFO2);
}

void PrintDrivers(Buffer buffer, ULONG count, ULONG level) {
    if (level == 0)
        PrintRecords(buffer, count, "PRDRIVINFO", PrintPRDRIVINFO);
}

} // namespace

void FormatPRDINFO32(PCVOID buffer, ULONG size, ULONG level) {
    FormatBuffer(buffer, size, PrintDevice<Form32>, level);
}

void FormatPRDINFO16(Pointer16 buffer, USHORT size, USHORT level) {
    FormatBuffer(buffer, size, PrintDevice<Form16>, level);
}

void FormatPRDINFOArray32(PCVOID buffer, ULONG count, ULONG size, ULONG level) {
    FormatBuffer(buffer, size, PrintDevices<Form32>, count, level);
}

void FormatPRDINFOArray16(Pointer16 buffer, USHORT count, USHORT size, USHORT level) {
    FormatBuffer(buffer, size, PrintDevices<Form16>, count, level);
}

void FormatPRDINFOFields32(PCVOID buffer, ULONG size, ULONG level) {
    FormatDeviceFields<Form32>(buffer, size, level);
}

void FormatPRDINFOFields16(Pointer16 buffer, USHORT size, USHORT level) {
    FormatDeviceFields<Form16>(buffer, size, level);
}

void FormatPRDINFOParmNum32(PCVOID buffer, ULONG size, ULONG parameter) {
    FormatBuffer(buffer, size, PrintDeviceSetting<Form32>, parameter);
}

void FormatPRDINFOParmNum16(Pointer16 buffer, USHORT size, USHORT parameter) {
    FormatBuffer(buffer, size, PrintDeviceSetting<Form16>, parameter);
}

void FormatPRINTERINFOArray32(PCVOID buffer, ULONG count, ULONG size, ULONG level) {
    FormatBuffer(buffer, size, PrintPrinters, count, level);
}

void FormatPRDRIVINFO32(PCVOID buffer, ULONG size, ULONG level) {
    if (level == 2)
        FormatBuffer(buffer, size, PrintDriver);
}

void FormatPRDRIVINFOArray32(PCVOID buffer, ULONG count, ULONG size, ULONG level) {
    FormatBuffer(buffer, size, PrintDrivers, count, level);
}

void FormatPRDRIVINFOArray16(Pointer16 buffer, USHORT count, USHORT size, USHORT level) {
    FormatBuffer(buffer, size, PrintDrivers, count, level);
}

void FormatPRDRIVINFOParmNum32(PCVOID buffer, ULONG size, ULONG parameter) {
    constexpr ULONG WholeDriver = 2; // not the WholeRecord of the other calls
    if (parameter == WholeDriver)
        FormatBuffer(buffer, size, PrintDriver);
}
