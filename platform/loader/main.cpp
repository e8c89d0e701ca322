// os2run-i386 PID PROGRAM TAIL [NAME HANDLES VARIABLE...]: loads a program and enters it. The
// launcher gives the arguments; a child of DosExecPgm has the rest.

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <span>

#include "os2/modules.h"
#include "platform/core/address_space.h"
#include "platform/core/guest_calls.h"
#include "platform/core/local_info.h"
#include "platform/core/process.h"
#include "platform/core/process_status.h"
#include "platform/core/thread_control.h"
#include "platform/core/tiles.h"
#include "platform/files/handles.h"
#include "platform/loader/addresses.h"
#include "platform/loader/failure.h"
#include "platform/loader/lifetime.h"
#include "platform/processes/starting.h"
#include "platform/system/environment.h"

namespace {

constexpr ULONG ExitCannotLoad = 127;

// 16-bit programs reach the environment and the command line through one selector.
constexpr size_t LargestEnvironment = 0xC000;

// The variables, an empty string, the program's path, and then the command line: the program's name
// as it was given, the arguments and an empty string. The host's variables are put in OS/2's form;
// a child's come in it.
void MakeEnvironment(const Module& program, const std::string& name, const std::string& tail,
                     std::span<char*> variables, bool areHostVariables) {
    std::string block;
    for (const char* given : variables) {
        const std::string variable = areHostVariables ? InOs2Form(given) : given;
        if (!variable.empty() && block.size() + variable.size() < LargestEnvironment)
            block.append(variable).push_back('\0');
    }
    if (block.empty())
        block += '\0'; // runtimes look for two zeros in a row
    block += '\0' + program.path + '\0';
    const size_t commandLine = block.size();
    block += name + '\0' + tail + '\0' + '\0';

    const auto memory = static_cast<char*>(AllocateHighMemory(block.size()));
    if (!memory)
        AbandonProcess("there is not enough memory for the environment");
    block.copy(memory, block.size());
    DescribeTile(AddressOf(memory), SegmentKind::Data, std::min(ObjectSize(memory), TileSize));
    ProcessInfoBlock().pib_pchenv = memory;
    ProcessInfoBlock().pib_pchcmd = memory + commandLine;
    LocalInfoSegment().selEnvironment = SelectorOf(AddressOf(memory));
    LocalInfoSegment().offCmdLine = commandLine;
}

std::span<char*> HostVariables() {
    size_t count = 0;
    while (environ[count])
        ++count;
    return {environ, count};
}

// Linkers that record no size mean all of the object below the top.
ULONG StackSizeOf(const Image& image) {
    const ULONG room = image.stackTop->offset;
    return image.stackSize ? std::min(image.stackSize, room) : room;
}

// A 16-bit program with neither a stack nor automatic data sets up its stack itself, and until then
// has the top tile of the stack that its libraries were started on.
struct ProgramStack {
    ULONG top;
    ULONG size;
};

ProgramStack StackOf(const Module& program) {
    const Image& image = program.image;
    if (image.stackTop)
        return {program.FlatAddress(*image.stackTop), StackSizeOf(image)};
    const ULONG top = AllThreads().front().ownStack.top;
    return {top, std::min(TileSize, top - AllThreads().front().ownStack.bottom)};
}

void DescribeProgram(const Module& program) {
    const Image& image = program.image;
    const bool hasWindows = (image.applicationType & FAPPTYP_WINDOWAPI) == FAPPTYP_WINDOWAPI;
    PIB& process = ProcessInfoBlock();
    process.pib_hmte = program.handle;
    process.pib_ultype = hasWindows ? PT_PM : PT_WINDOWABLEVIO;

    LINFOSEG& local = LocalInfoSegment();
    local.hmod = program.handle;
    local.typeProcess = process.pib_ultype;
    local.cbStack = image.stackSize;
    local.cbHeap = image.heapSize;
    if (image.autoDataObject) {
        local.selDS = SelectorOf(program.bases[*image.autoDataObject]);
        local.cbDataSegment = image.objects[*image.autoDataObject].size;
    }
}

[[noreturn]] void Enter(const Module& program) {
    const Image& image = program.image;
    const Target start = TargetAt(program, *image.entry);
    const auto [stackTop, stackSize] = StackOf(program);
    if (start.kind != Target::Segmented)
        EnterProgram32(start.value, stackTop, stackSize, image.stackSize != 0);

    const LINFOSEG& local = LocalInfoSegment();
    const Registers16 registers{.ax = local.selEnvironment,
                                .bx = local.offCmdLine,
                                .cx = local.cbDataSegment,
                                .dx = local.cbStack,
                                .si = local.cbHeap,
                                .di = local.hmod,
                                .bp = 0,
                                .ds = local.selDS,
                                .es = 0};

    // A stack that fills its tile starts at offset 0 of that tile, not of the next.
    EnterProgram16(ToFar16(PointerTo(start.value)), {USHORT(stackTop), SelectorOf(stackTop - 1)},
                   stackSize, registers);
}

// Names out of a damaged file may hold anything.
std::string Printable(std::string text) {
    std::ranges::replace_if(
        text, [](unsigned char c) { return std::iscntrl(c); }, '?');
    return text;
}

} // namespace

int main(int argc, char** argv) {
    constexpr int ChildArguments = 6;
    if (argc != 4 && argc < ChildArguments)
        AbandonProcess("this program is started by the os2run launcher");
    const char* file = argv[2];
    const char* tail = argv[3];
    const bool isChild = argc >= ChildArguments;
    const char* name = isChild ? argv[4] : file;
    StartProcess(std::atoi(argv[1]));
    SetAddressDescriber(DescribeAddress);
    if (isChild) {
        WillReportEnd();
        AdoptHandles(argv[5]);
    }

    Module* program = nullptr;
    try {
        program = &LinkProgram(file); // no other thread exists yet
        ReportStart(NO_ERROR);
        // Read only now, when the report's variable has gone.
        MakeEnvironment(*program, name, tail,
                        isChild ? std::span(argv + ChildArguments, argv + argc) : HostVariables(),
                        !isChild);
        DescribeProgram(*program);
        PublishProcessStatus();
        if (program->image.entry &&
            TargetAt(*program, *program->image.entry).kind == Target::Segmented)
            KeepPlaceForLocalInfo();
        InitialiseProgram(*program);
    } catch (const LoadFailure& failure) {
        // A starter that is told answers for it, as on OS/2.
        if (!ReportStart(failure.code, failure.subject))
            PrintDiagnostic("%s", Printable(failure.message).c_str());
        EndProcess(ExitCannotLoad);
    }
    Enter(*program);
}
