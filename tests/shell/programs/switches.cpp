// Adds, changes, finds and removes switch list entries, and asks the spooler for queues.
#include "os2/lib/text_file.h"
#include "os2/pm_shell.h"
#include "os2/spooler_queues.h"

int main(int, char**) {
    const HAB anchor = WinInitialize(0);
    SWCNTRL control{};
    const char title[] = "First";
    // The size counts the terminating zero, so six bytes are copied.
    for (size_t index = 0; index < sizeof title; ++index)
        control.szSwtitle[index] = title[index];
    const HSWITCH entry = WinAddSwitchEntry(&control);
    Print("found %d\n", WinQuerySwitchHandle(NULLHANDLE, 0) == entry);
    // Only the local copy changes here; the entry reads Wirst once WinChangeSwitchEntry has been
    // called.
    control.szSwtitle[0] = 'W';
    Print("change %lu\n", WinChangeSwitchEntry(entry, &control));
    SWCNTRL read{};
    WinQuerySwitchEntry(entry, &read);
    char task[8] = {};
    WinQueryTaskTitle(0, task, sizeof task);
    Print("title %s, task %s, session %lu\n", read.szSwtitle, task, read.idSession);
    // The first removal needs its own statement, since arguments are evaluated in no set order and
    // the second removal is the one that must fail.
    const ULONG removed = WinRemoveSwitchEntry(entry);
    Print("remove %lu, again %lX\n", removed, WinRemoveSwitchEntry(entry));
    Print("error %lX\n", WinGetLastError(anchor) & 0xFFFF);

    // Starting from 9 shows that the call itself writes the zeros that are printed.
    ULONG returned = 9, total = 9, needed = 9;
    const ULONG listed = SplEnumQueue(nullptr, 3, nullptr, 0, &returned, &total, &needed, nullptr);
    Print("queues %lu: %lu %lu %lu\n", listed, returned, total, needed);
    const ULONG queried = SplQueryQueue(nullptr, "LPT1Q", 3, nullptr, 0, &needed);
    Print("queue %lu, level %lu\n", queried,
          SplEnumQueue(nullptr, 7, nullptr, 0, &returned, &total, &needed, nullptr));
    return 0;
}
