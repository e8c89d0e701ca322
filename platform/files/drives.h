// The drives, and the current drive and directories of the process.
#pragma once

#include <string>

inline constexpr char BootDrive = 'C';
inline constexpr char HostDrive = 'Z';

// Calls name a drive by number, 1 for A:.
constexpr unsigned long DriveNumber(char drive) {
    return drive - 'A' + 1;
}

// 0 when there is no such drive.
char DriveOfNumber(unsigned long number);

constexpr bool IsDrive(char letter) {
    return letter == BootDrive || letter == HostDrive;
}

// The host folder of a drive, without a final slash; so it is empty for the host's own root.
std::string DriveRoot(char drive);

char CurrentDrive();

// A full path, such as "Z:\" or "Z:\tmp".
std::string CurrentDirectory(char drive);
