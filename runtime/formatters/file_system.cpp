#include "runtime/formatters/file_system.h"

#include "os2/file_systems.h"
#include "os2/pipes.h"
#include "runtime/fields.h"

namespace {

// A name of `length` characters, if the view holds its zero too. Returns what follows that zero.
template <class Next, class Text>
View<Next> PrintWholeName(PCSZ label, View<Text> name, ULONG length) {
    if (name.size > length)
        PrintTextField(label, name.address, length);
    return name.template At<Next>(length + 1);
}

// Volumes

void PrintFSALLOCATE(View<FSALLOCATE> space) {
    FIELD(space, idFileSystem);
    FIELD(space, cSectorUnit);
    FIELD(space, cUnit);
    FIELD(space, cUnitAvail);
    FIELD(space, cbSector);
}

void PrintLabelText(PCSZ label, View<VOLUMELABEL> volume) {
    StartField(label);
    FormatText(PART(volume, szVolLabel).address,
               std::min<ULONG>(GET(volume, cch), sizeof(VOLUMELABEL::szVolLabel)));
}

void PrintVolume32(View<FSINFO> info) {
    const auto volume = PART(info, vol);
    PrintField("Volume Serial Number", PART(info, ulVSN));
    if (PrintField("Volume Length", PART(volume, cch)) &&
        PART(volume, szVolLabel).size >= GET(volume, cch))
        PrintLabelText("Volume Label", volume);
}

void PrintVolume16(View<FSINFO> info) {
    FIELD(info, ulVSN);
    FIELD(info, vol.cch);
    if (info.IsWhole())
        PrintLabelText("vol.szVolLabel", PART(info, vol));
}

void FormatFSInfo(Address buffer, ULONG size, ULONG level) {
    if (level == FSIL_ALLOC)
        FormatContents(buffer, PrintFSALLOCATE, size);
    else if (level == FSIL_VOLSER)
        FormatContents(buffer, buffer.Is16() ? PrintVolume16 : PrintVolume32, size);
}

// Attachments

void PrintAttachStrings(View<USHORT> count) {
    View<char> rest = count.At<char>(sizeof(USHORT));
    for (ULONG left = count.Value(); left != 0 && rest; --left) {
        Write(DetailStart{});
        FormatText(rest.address, rest.size);
        rest = rest.At(TextAt(rest.address, rest.size).size() + 1);
    }
}

void PrintSPOOLATTACH(View<SPOOLATTACH> spooler) {
    FIELD(spooler, hNmPipe);
    FIELD(spooler, cbSpoolObj);
    if (const auto name = PART(spooler, szSpoolObj))
        PrintTextField("szSpoolObj", name.address,
                       std::min<ULONG>(GET(spooler, cbSpoolObj), name.size));
}

void PrintAttachedData(View<UCHAR> data, ULONG size) {
    if (data.size > size) {
        PrintDetailPrefix("rgFSAData:\n");
        FormatHexDump(data.address, size);
    }
}

void PrintFSQBUFFER2(View<FSQBUFFER2> buffer) {
    FIELD(buffer, iType);
    FIELD(buffer, cbName);
    FIELD(buffer, cbFSDName);
    FIELD(buffer, cbFSAData);
    const auto driver = PrintWholeName<char>("szName", PART(buffer, szName), GET(buffer, cbName));
    const auto data = PrintWholeName<UCHAR>("szFSDName", driver, GET(buffer, cbFSDName));
    PrintAttachedData(data, GET(buffer, cbFSAData));
}

void PrintFSQBUFFER(View<FSQBUFFER> buffer) {
    FIELD(buffer, iType);
    FIELD(buffer, cbName);
    const auto driver = PrintWholeName<USHORT>("szName", PART(buffer, szName), GET(buffer, cbName));
    PrintField("cbFSDName", driver);
    const auto data = PrintWholeName<USHORT>("szFSDName", driver.Element(1), driver.Value());
    PrintField("cbFSAData", data);
    PrintAttachedData(data.At<UCHAR>(sizeof(USHORT)), data.Value());
}

// Pipes

void PrintPIPEINFO(View<PIPEINFO> pipe) {
    FIELD(pipe, cbOut);
    FIELD(pipe, cbIn);
    FIELD(pipe, cbMaxInst);
    FIELD(pipe, cbCurInst);
    FIELD(pipe, cbName);
    PrintWholeName<char>("szName", PART(pipe, szName), GET(pipe, cbName));
}

void PrintPipeClient(View<ULONG> client) {
    PrintField("Client Identifier", client);
}

void PrintPIPESEMSTATE(View<PIPESEMSTATE> state) {
    FIELD(state, fStatus);
    FIELD(state, fFlag);
    FIELD(state, usKey);
    FIELD(state, usAvail);
}

void PrintPipeStates(View<PIPESEMSTATE> states) {
    PrintElements("PIPESEMSTATE", states, AllThatFit, PrintPIPESEMSTATE);
}

void PrintAVAILDATA(View<AVAILDATA> available) {
    FIELD(available, cbpipe);
    FIELD(available, cbmessage);
}

} // namespace

// clang-format off
void FormatFSInfo32(PCVOID info, ULONG size, ULONG level)      { FormatFSInfo(info, size, level); }
void FormatFSInfo16(Pointer16 info, USHORT size, USHORT level) { FormatFSInfo(info, size, level); }
// clang-format on

void FormatFSAttachData32(PCVOID data, ULONG size, ULONG action) {
    if (action == FS_ATTACH || action == FS_DETACH)
        FormatContents(data, PrintAttachStrings, size);
    else if (action == FS_SPOOLATTACH)
        FormatContents(data, PrintSPOOLATTACH, size);
}

void FormatFSAttachData16(Pointer16 data, USHORT size, USHORT action) {
    if (action == FS_ATTACH || action == FS_DETACH)
        FormatContents(data, PrintAttachStrings, size);
}

void FormatFSQBUFFER2_32(PCVOID buffer, ULONG size) {
    FormatContents(buffer, PrintFSQBUFFER2, size);
}

void FormatFSQBUFFER16(Pointer16 buffer, USHORT size) {
    FormatContents(buffer, PrintFSQBUFFER, size);
}

void FormatPIPEINFO32(PCVOID info, ULONG size, ULONG level) {
    if (level == PipeInfoLevel)
        FormatContents(info, PrintPIPEINFO, size);
    else if (level == PipeClientLevel)
        FormatContents(info, PrintPipeClient, size);
}

void FormatPIPEINFO16(Pointer16 info, USHORT size, USHORT level) {
    if (level == PipeInfoLevel)
        FormatContents(info, PrintPIPEINFO, size);
}

void FormatPIPESEMSTATEArray32(PCVOID states, ULONG size) {
    FormatContents(states, PrintPipeStates, size);
}

// clang-format off
void FormatAVAILDATA32(PCVOID available)    { FormatStructure(available, PrintAVAILDATA); }
void FormatAVAILDATA16(Pointer16 available) { FormatStructure(available, PrintAVAILDATA); }
// clang-format on
