// STORE key [text]: writes the text of an option, or prints what the profile has for it.
#include "os2/lib/text_file.h"
#include "os2/profile.h"

int main(int count, char** arguments) {
    if (count == 3)
        return !PrfWriteProfileString(HINI_USERPROFILE, "VARNOK", arguments[1], arguments[2]);
    char text[32] = "";
    PrfQueryProfileString(HINI_USERPROFILE, "VARNOK", arguments[1], "absent", text, sizeof text);
    return Print("%s", text);
}
