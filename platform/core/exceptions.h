// Offering exceptions to a thread's handlers, and what happens when none takes them.
#pragma once

#include <initializer_list>

#include "os2/exceptions.h"

inline constexpr ULONG WholeContext =
    CONTEXT_CONTROL | CONTEXT_INTEGER | CONTEXT_SEGMENTS | CONTEXT_FLOATING_POINT;

ULONG FlatStackPointer(const CONTEXTRECORD& context);

// The context in which the 32-bit entry being served will return.
CONTEXTRECORD CallerContext();

// The context in which `routine`, a function of the layer that does not return, starts below
// `stackTop`, with an empty coprocessor stack. Pushes the arguments.
CONTEXTRECORD ContextOfCall(CONTEXTRECORD context, ULONG routine, ULONG stackTop,
                            std::initializer_list<ULONG> arguments);

// A fault of guest code, and one of the layer's own.
[[noreturn]] void RaiseFault(EXCEPTIONREPORTRECORD report, const CONTEXTRECORD& context);
[[noreturn]] void EndByLayerFault(const EXCEPTIONREPORTRECORD& report,
                                  const CONTEXTRECORD& context);

// Whether a handler asked to continue. What it changes in the context is ignored.
bool OfferToHandlers(ULONG exception, ULONG information, CONTEXTRECORD context);

// Tells the handlers that their thread is ending, and unwinds them: with XCPT_PROCESS_TERMINATE
// in the entry's caller, or with `exception` where `context` was interrupted.
void DismissHandlers();
void DismissHandlers(ULONG exception, const CONTEXTRECORD& context);
