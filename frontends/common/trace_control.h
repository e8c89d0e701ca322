// Telling the running traced programs to pause or to resume.
#pragma once

#include <string>
#include <vector>

#include "common/notices.h"

struct AnsweringProgram {
    std::string path;
    PID processId;
};

struct ControlAnswers {
    bool anyReply = false;                  // even one that does not count as an answer
    std::vector<AnsweringProgram> programs; // in the order of their replies
};

// `wanted` says which of the two it is. Replies are awaited until ten polls in a row, each after a
// sleep of `pollMilliseconds`, have brought no new one.
ControlAnswers SignalTracedPrograms(ControlReply wanted, ULONG pollMilliseconds);
