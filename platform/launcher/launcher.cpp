// What a Linux shell starts: it makes an OS/2 command line of its arguments and becomes the i386
// program that does the work, under an emulator when the kernel runs no such programs.
//
//     os2run PROGRAM [ARGUMENT...]
//     os2run --child PID PROGRAM TAIL     a session started by another; nothing is converted
//     os2run --child PID PROGRAM TAIL NAME HANDLES [VARIABLE...]
//                                         a child of DosExecPgm, with its environment
//     varnok [ARGUMENT...]                os2run with VARNOK.EXE; likewise the other front ends

#include <asm/ldt.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int ExitUsage = 2;
constexpr int ExitCannotRun = 127;
constexpr char Emulator[] = "qemu-i386";

struct Request {
    std::string processId; // "0" when none has been set aside
    std::string program;
    std::string tail;
    std::vector<std::string> rest; // what a child of DosExecPgm has more
};

// To an OS/2 program a leading slash begins an option, so only what exists is taken for a path.
std::string ToOs2Form(std::string argument) {
    if (!argument.starts_with('/') || access(argument.c_str(), F_OK) != 0)
        return argument;
    std::ranges::replace(argument, '/', '\\');
    return "Z:" + argument;
}

// The rule of the C runtimes: backslashes are special only in front of a quotation mark.
std::string Quote(const std::string& argument) {
    if (!argument.empty() && argument.find_first_of(" \t\"") == std::string::npos)
        return argument;
    std::string quoted = "\"";
    size_t backslashes = 0;
    for (const char c : argument) {
        if (c == '"')
            quoted.append(backslashes + 1, '\\');
        backslashes = c == '\\' ? backslashes + 1 : 0;
        quoted += c;
    }
    return quoted.append(backslashes, '\\') + '"';
}

Request MakeRequest(const std::string& program, std::span<char*> arguments) {
    std::string tail;
    for (const char* argument : arguments)
        tail += (tail.empty() ? "" : " ") + Quote(ToOs2Form(argument));
    return {"0", ToOs2Form(program), tail, {}};
}

// Hardened kernels and sandboxes may run i386 programs and yet refuse them 16-bit segments.
bool KernelGives16BitSegments() {
    constexpr int WriteDescriptor = 0x11;
    user_desc descriptor{};
    descriptor.limit = 1;
    return syscall(SYS_modify_ldt, WriteDescriptor, &descriptor, sizeof descriptor) == 0;
}

int Run(const fs::path& root, const Request& request) {
    const std::string system = root / "libexec/os2run-i386";
    std::vector<const char*> command = {Emulator, system.c_str(), request.processId.c_str(),
                                        request.program.c_str(), request.tail.c_str()};
    for (const std::string& argument : request.rest)
        command.push_back(argument.c_str());
    command.push_back(nullptr);
    const auto arguments = const_cast<char* const*>(command.data());

    // Not execvp, which hands a file that the kernel refuses to the shell.
    if (KernelGives16BitSegments() && execv(system.c_str(), arguments + 1) && errno != ENOEXEC) {
        std::fprintf(stderr, "os2run: cannot run %s: %s\n", system.c_str(), std::strerror(errno));
        return ExitCannotRun;
    }
    execvp(Emulator, arguments);
    std::fprintf(stderr,
                 "os2run: this kernel cannot run OS/2 code, and %s (package qemu-user) cannot be "
                 "started: %s\n",
                 Emulator, std::strerror(errno));
    return ExitCannotRun;
}

} // namespace

int main(int argc, char** argv) {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (error) {
        std::fprintf(stderr, "os2run: cannot find its own files: %s\n", error.message().c_str());
        return ExitCannotRun;
    }
    const fs::path root = self.parent_path().parent_path();
    const std::span<char*> arguments(argv + std::min(argc, 1), argv + argc);

    if (std::string name = self.filename(); name != "os2run") {
        std::ranges::transform(name, name.begin(), toupper);
        return Run(root, MakeRequest(root / "os2" / (name + ".EXE"), arguments));
    }
    if ((arguments.size() == 4 || arguments.size() >= 6) &&
        std::strcmp(arguments[0], "--child") == 0)
        return Run(
            root,
            {arguments[1], arguments[2], arguments[3], {arguments.begin() + 4, arguments.end()}});
    if (arguments.empty() || arguments[0][0] == '-') {
        std::fputs("usage: os2run PROGRAM [ARGUMENT...]\n", stderr);
        return ExitUsage;
    }
    return Run(root, MakeRequest(arguments[0], arguments.subspan(1)));
}
