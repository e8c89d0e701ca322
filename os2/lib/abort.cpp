// What the standard library's headers call where they would throw.
#include "os2/lib/start.h"
#include "os2/lib/text_file.h"
#include "os2/process.h"

// Ends the process with a message on standard error and exit code 3, which is where abort and the
// throw helpers below all lead. The text collects in a buffer on the stack, so the flush must come
// before DosExit.
void AbortProcess(const char* reason) {
    constexpr ULONG AbortExitCode = 3;
    char buffer[PrintBufferSize];
    TextFile errors = TextFileOver(StandardError, buffer);
    Print(errors, "Abnormal program termination: %s\n", reason);
    Flush(errors);
    DosExit(EXIT_PROCESS, AbortExitCode);
    // Control never gets here, and the trap lets the compiler see that this [[noreturn]] function
    // does not return.
    __builtin_trap();
}

extern "C" void abort() noexcept {
    AbortProcess("abort");
}

namespace std {

void __throw_bad_alloc() {
    AbortProcess("out of memory");
}

void __throw_bad_array_new_length() {
    AbortProcess("array too long");
}

void __throw_bad_function_call() {
    AbortProcess("call of an empty function");
}

void __throw_length_error(const char* reason) {
    AbortProcess(reason);
}

void __throw_logic_error(const char* reason) {
    AbortProcess(reason);
}

void __throw_out_of_range(const char* reason) {
    AbortProcess(reason);
}

// The format and its arguments are dropped in favour of a fixed text.
void __throw_out_of_range_fmt(const char*, ...) {
    AbortProcess("position out of range");
}

} // namespace std
