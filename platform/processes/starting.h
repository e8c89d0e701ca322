// Starting another OS/2 program in a process of its own. It starts through the launcher, never
// through a shell, and says whether its program could be loaded.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

#include "os2/process.h"
#include "platform/files/handles.h"

struct StartRequest {
    std::string hostProgram;
    std::string tail;
    // A child of DosExecPgm, or a session with an environment of its own, gets these, and keeps
    // the report open to tell its end.
    bool isChild = false;
    std::string name;
    std::vector<std::string> environment;
    std::vector<InheritedHandle> handles;
};

// Reads zero-ended strings up to an empty one. False when the list reaches memory that cannot be
// read or grows beyond what one segment holds.
bool ReadStringList(PCSZ list, std::vector<std::string>& strings);

struct Started {
    APIRET result;
    std::string failingObject = {};
    PID id = 0;
    pid_t hostId = 0;
    int reports = -1; // the socket that tells a child's end; the caller closes it
};

Started StartProgram(const StartRequest& request);

// Waits for the end of a child and closes its socket. One killed before it could say is taken for
// killed.
RESULTCODES AwaitEnd(int reports);

// In the started process: lets the starter go on. Only the first call counts; false when nobody
// was told.
bool ReportStart(APIRET result, std::string_view failingObject = {});

// Called before ReportStart by a child of DosExecPgm, which goes on to tell its end.
void WillReportEnd();
