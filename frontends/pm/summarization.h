// Showing and saving the summary of one trace information file, on a thread of its own.
#pragma once

#include "os2/types.h"

void SummarizationThread(ULONG);
