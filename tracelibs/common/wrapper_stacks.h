// The stacks on which 32-bit wrappers run.
#pragma once

// Called by a wrapper that had to run on its caller's stack; gives the thread a stack of its own
// for the calls to come, if it has none yet.
void GiveThreadAWrapperStack();
