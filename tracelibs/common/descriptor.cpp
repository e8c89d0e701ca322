// Compiled once for each library, with the macros that add_trace_library defines.
#include "tracelibs/common/library.h"

const TraceLibraryDescriptor Descriptor{SYSTEM_NAME, COMPANION_NAME, OWN_NAME, ProductVersion,
                                        GROUP_MASK};

// The statements that every library's module definition begins with.
[[gnu::section(".definition"), gnu::used]] static constexpr char Heading[] =
    "LIBRARY " OWN_NAME " INITINSTANCE TERMINSTANCE\n"
    "DESCRIPTION \"Varnock DLL, " SYSTEM_NAME " Dynamic Link Library\"\n"
    "ENTRY TraceLibraryInitTerm\n";
