// The runtime's heap keeps out of the way of the program's memory, as its code and data do: taken
// from where the program's blocks are, it would move every block that the traced program
// allocates after it, and a program that reads or writes past its own blocks would meet other
// memory than it does untraced. The shared arena would move the program's shared blocks instead.
#include "os2/lib/start.h"

void* HeapMemory(ULONG size) {
    return AllocateOutOfTheWay(size);
}
