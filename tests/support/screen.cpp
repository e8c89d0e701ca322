/*
 * Runs a private Xvfb server and plays its user by starting an xdotool process for each action.
 * The constructor waits for the display number and puts it into the sandbox's environment, so the
 * programs under test and xdotool meet on this display. Input goes to the window that has the
 * keyboard, so a test awaits a title before it presses, types or clicks. Pels are read from the
 * server's frame buffer file.
 */
#include "tests/support/screen.h"

#include <csignal>
#include <cstring>
#include <iterator>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace {

// The server keeps its frame buffer in the folder, and prints the number of the display it took.
Process StartServer(Sandbox& sandbox, const fs::path& folder) {
    const std::string mode =
        std::to_string(Screen::Width) + "x" + std::to_string(Screen::Height) + "x24";
    // Without -noreset the server would start afresh whenever its last client leaves, and xdotool
    // comes and goes.
    return sandbox.StartCommand({"Xvfb", "-displayfd", "1", "-screen", "0", mode, "-fbdir", folder,
                                 "-nolisten", "tcp", "-noreset", "-r"});
}

} // namespace

Screen::Screen(Sandbox& sandbox)
    : sandbox(sandbox), folder(sandbox.Folder().parent_path()),
      server(StartServer(sandbox, folder)) {
    // The line feed follows the number, so a half-written number is never read.
    if (!server.WaitForOutput("\n"))
        throw std::runtime_error("Xvfb does not start: " + server.Finish().err);
    sandbox.environment["DISPLAY"] = ":" + std::to_string(std::stoi(server.Output()));
}

// Asked politely, the server removes its socket.
Screen::~Screen() {
    server.Signal(SIGTERM);
    server.Finish();
}

Outcome Screen::Xdotool(Sandbox::Arguments arguments) {
    arguments.insert(arguments.begin(), "xdotool");
    return sandbox.StartCommand(arguments).Finish();
}

void Screen::Act(const Sandbox::Arguments& arguments) {
    if (const Outcome outcome = Xdotool(arguments); outcome.exitCode != 0)
        throw std::runtime_error("xdotool failed: " + outcome.err);
}

void Screen::Await(const std::string& title) {
    std::string seen;
    // The last answer is kept for the message.
    if (!WaitUntil([&] {
            seen = Xdotool({"getwindowfocus", "getwindowname"}).out;
            return seen == title + "\n";
        }))
        throw std::runtime_error("waited for \"" + title + "\", but the keyboard is with " + seen);
}

void Screen::Press(const std::string& keys) {
    Sandbox::Arguments arguments{"key"};
    std::istringstream names(keys);
    arguments.insert(arguments.end(), std::istream_iterator<std::string>(names), {});
    Act(arguments);
}

void Screen::Type(const std::string& text) {
    // The -- lets a text begin with a hyphen.
    Act({"type", "--", text});
}

void Screen::Click(int x, int y) {
    // %1 is the window that getwindowfocus has just found.
    Act({"getwindowfocus", "mousemove", "--window", "%1", std::to_string(x), std::to_string(y)});
    Act({"click", "1"});
}

std::string Screen::Geometry() {
    static const std::regex layout(R"([^]*Position: (\S+)[^]*Geometry: (\S+)[^]*)");
    return std::regex_replace(Xdotool({"getwindowfocus", "getwindowgeometry"}).out, layout,
                              "$1 $2");
}

// The pels are the end of the file, 32 bits each.
std::vector<uint32_t> Screen::Pels() const {
    constexpr uint32_t ColorBits = 0xFFFFFF;
    const std::string file = ReadFile(folder / "Xvfb_screen0");
    std::vector<uint32_t> pels(Width * Height);
    const size_t size = pels.size() * sizeof pels[0];
    // 1024 * 768 pels of 4 bytes make 3145728 bytes; counting from the end skips the header
    // whatever its length.
    std::memcpy(pels.data(), &file.at(file.size() - size), size);
    for (uint32_t& pel : pels)
        pel &= ColorBits;
    return pels;
}
