/*
 * Runs programs in a temporary directory and collects what they print. StartCommand, which Start
 * and RunTool build on, spawns a command with a pipe as its input and a numbered file for each
 * output stream, and returns a Process that owns the writing end and the process id. Finish closes
 * the input, waits for the end and reads the files; the destructor kills the group and reaps the
 * process. A Process has to finish before its Sandbox goes away, since that removes the files.
 */
#include "tests/support/sandbox.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>
#include <utility>

namespace {

void Check(bool succeeded, const std::string& what, int error = errno) {
    if (!succeeded)
        throw std::system_error(error, std::generic_category(), what);
}

// The pointers lead into texts, which must outlive them and stay unchanged; the closing null ends
// the list for the spawn call.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

std::vector<std::string> EnvironmentWith(const std::map<std::string, std::string>& settings) {
    std::vector<std::string> variables;
    for (char** entry = environ; *entry; ++entry) {
        const std::string variable = *entry;
        const std::string name = variable.substr(0, variable.find('='));
        // Settings replace inherited variables of the same name, and a DISPLAY or OS2RUN_ variable
        // gets through only if the settings have it.
        if (name != "DISPLAY" && !name.starts_with("OS2RUN_") && !settings.contains(name))
            variables.push_back(variable);
    }
    for (const auto& [name, value] : settings)
        variables.push_back(name + "=" + value);
    return variables;
}

} // namespace

fs::path Built(const fs::path& relative) {
    return BUILD_DIRECTORY / relative;
}

fs::path TestModule(const fs::path& name) {
    return Built("test-modules") / name;
}

std::string ReadFile(const fs::path& path) {
    std::ostringstream bytes;
    // A file that cannot be opened gives an empty string and no error.
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    Check(bool(file << bytes << std::flush), path);
}

std::string WithoutCarriageReturns(std::string text) {
    std::erase(text, '\r');
    return text;
}

size_t Occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

bool WaitUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    // The condition is tested before the clock, so one that comes true during the last sleep still
    // counts.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
    }
    return true;
}

Process::Process(pid_t id, int input, fs::path outputStem)
    : id(id), input(input), outputStem(std::move(outputStem)) {}

// The id of 0 and the input of -1 keep the destructor of the moved-from object from killing or
// closing what this one now owns.
Process::Process(Process&& other) noexcept
    : id(std::exchange(other.id, 0)), input(std::exchange(other.input, -1)),
      outputStem(std::move(other.outputStem)) {}

Process::~Process() {
    CloseInput();
    if (id != 0) {
        // The negative id reaches the whole process group, children included. An id of 0 has to be
        // excluded, as it would mean the test's own group.
        kill(-id, SIGKILL);
        waitpid(id, nullptr, 0);
    }
}

void Process::Send(const std::string& text) const {
    EXPECT_EQ(write(input, text.data(), text.size()), ssize_t(text.size()));
}

void Process::CloseInput() {
    if (input >= 0)
        close(std::exchange(input, -1));
}

void Process::Signal(int number) const {
    kill(id, number);
}

std::string Process::RawOutput() const {
    return ReadFile(outputStem.string() + ".out");
}

bool Process::WaitForOutput(const std::string& text) const {
    return WaitUntil([&] { return Output().find(text) != std::string::npos; });
}

Outcome Process::Finish() {
    CloseInput();
    // The process stays a zombie until the destructor, so that its id cannot be given to another.
    siginfo_t end{};
    // While the process runs, waitid returns 0 and leaves si_pid at 0; a failing call ends the
    // wait too.
    const bool ended = WaitUntil(
        [&] { return waitid(P_PID, id, &end, WEXITED | WNOHANG | WNOWAIT) != 0 || end.si_pid; });
    EXPECT_TRUE(ended) << "the process hangs after printing:\n" << Output();
    // A process killed by signal 9 gives 128 + 9 = 137, one that returned 3 gives 3, and one that
    // hangs gives -1.
    const int exitCode = !ended ? -1 : end.si_status + (end.si_code == CLD_EXITED ? 0 : 128);
    return {exitCode, Output(), WithoutCarriageReturns(ReadFile(outputStem.string() + ".err"))};
}

Sandbox::Sandbox() {
    std::string name = fs::temp_directory_path() / "vnk-XXXXXX";
    Check(mkdtemp(name.data()), name);
    root = fs::canonical(name);
    fs::create_directory(Folder());
    environment["OS2RUN_HOME"] = Home();
    // Writing to a process that has ended then fails with an error and does not end the test
    // program.
    std::signal(SIGPIPE, SIG_IGN);
}

Sandbox::~Sandbox() {
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

fs::path Sandbox::Install(const fs::path& file, const std::string& name) const {
    const fs::path copy = Folder() / (name.empty() ? file.filename().string() : name);
    fs::create_directories(copy.parent_path());
    fs::copy_file(file, copy, fs::copy_options::overwrite_existing);
    return copy;
}

Process Sandbox::StartCommand(const Arguments& command) {
    const std::string stem = root / std::to_string(++started);
    int input[2];
    // Without O_CLOEXEC, processes started later would inherit the writing end, and closing it in
    // Finish would not end this one's input.
    Check(pipe2(input, O_CLOEXEC) == 0, "pipe");

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, input[0], 0);
    posix_spawn_file_actions_addopen(&files, 1, (stem + ".out").c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&files, 2, (stem + ".err").c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addchdir_np(&files, Folder().c_str());

    // A test run in the background inherits an ignored SIGINT, which its processes must not.
    sigset_t all;
    sigfillset(&all);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigdefault(&attributes, &all);
    // The new group takes the id of the process, which the destructor relies on when it kills the
    // group.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF);

    Arguments arguments = command;
    Arguments variables = EnvironmentWith(environment);
    pid_t id = 0;
    const int error = posix_spawnp(&id, command[0].c_str(), &files, &attributes,
                                   Pointers(arguments).data(), Pointers(variables).data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    close(input[0]);
    // posix_spawnp returns its error and need not set errno, so the error is passed on explicitly.
    Check(error == 0, command[0], error);
    return {id, input[1], stem};
}

Process Sandbox::Start(const fs::path& program, Arguments arguments) {
    arguments.insert(arguments.begin(), {Built("bin/os2run"), program});
    return StartCommand(arguments);
}

Outcome Sandbox::RunTool(const std::string& name, Arguments arguments) {
    arguments.insert(arguments.begin(), Built("bin") / name);
    return StartCommand(arguments).Finish();
}
