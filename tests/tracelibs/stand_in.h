// Running the programs that call wrappers, directly or after being enabled.
#pragma once

#include <gtest/gtest.h>

#include <regex>

#include "tests/support/trace.h"

// Sets the options, and puts a stand-in in the place of each of the system libraries. The stand-in
// for PMSHAPI hides the profile, and knows only the options given here.
inline void UseStandIns(Sandbox& box, ULONG level, const std::vector<std::string>& libraries,
                        Settings settings = {}) {
    settings.emplace_back(LevelOption, level);
    SetOptions(box, settings);
    for (const auto& [option, value] : settings)
        box.environment[option.key] = OptionText(value);
    std::string& path = box.environment["OS2RUN_LIBPATH"];
    for (const std::string& library : libraries)
        path += (path.empty() ? "" : ";") + TestModule("stand-in-" + library).string();
}

// Leaves out the return addresses, but only those that lie in the calling program.
inline std::string WithoutReturnAddresses(const std::string& records) {
    return std::regex_replace(records,
                              std::regex(R"(, Return Address = ADDRESS \(\w*ROWS [^)]*\))"), "");
}

inline fs::path Enable(Sandbox& box, const fs::path& program) {
    const fs::path copy = box.Install(program);
    EXPECT_EQ(box.RunTool("varnok", {"-ON", "-ALL", copy.filename()}).exitCode, 0);
    return copy;
}
