// The four jobs of VARNOK. Each either completes or reports a fatal error.
#pragma once

#include "frontends/common/executable_file.h"
#include "frontends/console/command_line.h"

// The caller owns `file`, so that it can close it when the job is cut short.
void EnableTrace(const CommandLine& line, ExecutableFile& file);

void CustomizeTrace(const CommandLine& line);
void ControlTrace(const CommandLine& line);
void SummarizeTrace(const CommandLine& line);
