// PROFILES [VALUE [NAME]]: keeps values in a private profile, own.ini unless NAME is given, which
// outlives the handle and leaves the user profile alone.
#include "os2/lib/text_file.h"
#include "os2/pm.h"
#include "os2/profile.h"

int main(int argc, char** argv) {
    const HAB anchor = WinInitialize(0);
    const HINI own = PrfOpenProfile(anchor, argc > 2 ? argv[2] : "own.ini");
    if (argc > 1)
        PrfWriteProfileString(own, "App", "Key", argv[1]);
    char value[16] = {};
    PrfQueryProfileString(own, "App", "Key", "none", value, sizeof value);
    char user[16] = {};
    PrfQueryProfileString(HINI_USERPROFILE, "App", "Key", "none", user, sizeof user);
    const BOOL closed = PrfCloseProfile(own);
    const BOOL again = PrfCloseProfile(own);
    Print("own %s, user %s, closed %lu, again %lu %lX\n", value, user, closed, again,
          WinGetLastError(anchor) & 0xFFFF);
    return 0;
}
