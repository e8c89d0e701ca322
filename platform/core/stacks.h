// Stacks that are committed as they grow, as OS/2 gives them to threads: the top page is committed,
// the page below it is a guard page, and the rest is only reserved. A touch of the guard page that
// no handler takes commits it and moves the guard down, until the bottom.
#pragma once

#include "platform/core/thread_control.h"

// Whether the program's stack has its object to itself, and that holds nothing yet.
bool IsObjectOfItsOwn(StackBounds stack);

// Makes all of `stack` but its top page reserved, below a guard page.
void MakeGrowingStack(StackBounds stack);

// Commits what the loader left uncommitted of a stack that does not grow.
void CommitStack(StackBounds stack);

enum class Growth { NotOnStack, Grown, AtBottom };

// The default action for a guard page at `address` that was touched and is ordinary now.
Growth GrowStack(ULONG address);

// Commits the current thread's stack down to `address`, as touching it page by page would, when
// the layer itself reads or writes there. Whether it committed anything.
bool ReachStack(ULONG address);
