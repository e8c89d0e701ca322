// Running a program of programs/wrapper_calls.h.
#pragma once

#include "tests/support/trace.h"

// Sets the level, and puts a stand-in in the place of each of the system libraries. Any other
// options are set before this: the stand-in for PMSHAPI hides the profile.
inline void UseStandIns(Sandbox& box, ULONG level, const std::vector<std::string>& libraries) {
    SetOptions(box, {{LevelOption, level}});
    box.environment["LEVEL"] = std::to_string(level);
    std::string& path = box.environment["OS2RUN_LIBPATH"];
    for (const std::string& library : libraries)
        path += (path.empty() ? "" : ";") + TestModule("stand-in-" + library).string();
}
