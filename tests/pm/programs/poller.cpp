// POLLER FILE: makes calls until the file exists.
#include "os2/errors.h"
#include "os2/files.h"
#include "os2/process.h"

int main(int count, char** arguments) {
    // A launched program is not the test's to kill, so one that a failed test leaves must end.
    constexpr int Rounds = 100000;
    constexpr int RoundsBetweenPauses = 20;
    constexpr ULONG PauseMilliseconds = 32;
    for (int round = 0; count == 2 && round < Rounds; ++round) {
        FILESTATUS3 status;
        if (DosQueryPathInfo(arguments[1], FIL_STANDARD, &status, sizeof status) == NO_ERROR)
            return 0;
        if (round % RoundsBetweenPauses == 0)
            DosSleep(PauseMilliseconds);
    }
    return 1;
}
