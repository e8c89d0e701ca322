// A traced program that prints its process id, then its information level for each byte of input.
#include "os2/lib/text_file.h"
#include "os2/process.h"
#include "runtime/runtime.h"

int main(int, char**) {
    TIB* thread = nullptr;
    PIB* process = nullptr;
    DosGetInfoBlocks(&thread, &process);
    Print("%04lX\n", process->pib_ulpid);

    char byte = 0;
    for (ULONG count = 0; DosRead(StandardInput, &byte, 1, &count) == NO_ERROR && count == 1;)
        Print("%c: level %lu\n", byte, InformationLevel);
    return 0;
}
