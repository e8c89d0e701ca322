// Reaches a library only through a forwarder.

#include "os2/lib/text_file.h"

extern "C" const char* Identify() asm("FRONT.1");

int main(int, char**) {
    Print("%s\n", Identify());
    return 0;
}
