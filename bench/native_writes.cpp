// native_writes CALLS: the work of WRITES.EXE as a Linux program, for strace to trace.
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

int main(int argc, char** argv) {
    const int null = open("/dev/null", O_WRONLY);
    for (long calls = argc > 1 ? std::atol(argv[1]) : 0; calls > 0; --calls)
        if (write(null, "0123456789abcdef", 16) != 16)
            return 1;
    return 0;
}
