// An OS/2 system of its own for one test: a scratch home, a working folder and its processes.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// A file of the build tree, such as "os2/VARNOK.EXE".
fs::path Built(const fs::path& relative);

// A module that add_test_module made.
fs::path TestModule(const fs::path& name);

std::string ReadFile(const fs::path& path); // empty when there is no such file
void WriteFile(const fs::path& path, const std::string& bytes);
std::string WithoutCarriageReturns(std::string text);
size_t Occurrences(const std::string& text, const std::string& part);

// Long enough for a loaded machine under emulation; only a failing test ever waits this long.
inline constexpr std::chrono::seconds Patience{60};

[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition);

struct Outcome {
    int exitCode;    // 128 + n after signal n
    std::string out; // both without carriage returns
    std::string err;
};

// A running process. It is killed, with all it started, when the object goes.
class Process {
public:
    Process(pid_t id, int input, fs::path outputStem);
    Process(Process&& other) noexcept;
    ~Process();

    pid_t Id() const { return id; }
    void Send(const std::string& text) const;
    void CloseInput();
    void Signal(int number) const;

    std::string RawOutput() const;
    std::string Output() const { return WithoutCarriageReturns(RawOutput()); }
    [[nodiscard]] bool WaitForOutput(const std::string& text) const;

    // Closes the input and waits for the end; fails the test when it does not come.
    Outcome Finish();

private:
    pid_t id;
    int input;
    fs::path outputStem;
};

class Sandbox {
public:
    using Arguments = std::vector<std::string>;

    Sandbox();
    Sandbox(const Sandbox&) = delete;
    ~Sandbox();

    fs::path Home() const { return root / "home"; }
    fs::path DriveC() const { return Home() / "drive_c"; }
    fs::path Folder() const { return root / "work"; } // where processes start

    // Copies a file into the working folder and returns the copy.
    fs::path Install(const fs::path& file, const std::string& name = {}) const;

    // Any host command.
    Process StartCommand(const Arguments& command);

    // An OS/2 program, through os2run.
    Process Start(const fs::path& program, Arguments arguments = {});
    Outcome Run(const fs::path& program, const Arguments& arguments = {}) {
        return Start(program, arguments).Finish();
    }

    // A launcher of build/bin, such as "varnok".
    Outcome RunTool(const std::string& name, Arguments arguments = {});

    // Added to the environment of every process. DISPLAY and OS2RUN_* are not inherited.
    std::map<std::string, std::string> environment;

private:
    fs::path root;
    int started = 0;
};
