// The host's side of a thread: its stack and the selector of its thread-local storage.
//
// GS is reloaded by 16-bit gates and by every return from a signal. Linux gives all threads the
// same selector with a descriptor of their own, but qemu before version 8 shares that descriptor,
// so a reload would hand a thread another's storage. Each OS/2 thread therefore has its own
// selector.
#pragma once

#include "os2/types.h"

// Starts a detached host thread, with every signal blocked.
bool StartHostThread(void* (*routine)(void*), void* argument);

// Loads GS with the selector of `tile`, which nothing else may use, and unblocks signals.
// `stackTop` lies above every frame that the layer will use.
void AdoptHostThread(void* tile, const void* stackTop);

// Undoes that, so that the tile can be freed.
void ReleaseHostThread(void* tile);

bool IsOnHostStack(ULONG address, ULONG size);
