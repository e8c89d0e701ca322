// SETOPT KEY TEXT...: stores trace options as they are given, valid or not.
#include "common/version.h"
#include "os2/profile.h"

int main(int count, char** arguments) {
    for (int i = 1; i + 1 < count; i += 2) {
        if (!PrfWriteProfileString(HINI_USERPROFILE, ApplicationName, arguments[i],
                                   arguments[i + 1]))
            return 1;
    }
    return 0;
}
