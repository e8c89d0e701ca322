// The stacks on which wrappers run, one for each thread in each trace library.
#pragma once

// Gives the calling thread a stack of its own, if it has none yet.
void GiveThreadAWrapperStack();
