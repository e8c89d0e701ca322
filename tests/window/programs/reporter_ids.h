// The ids that REPORTER.EXE shares with its resources.
#pragma once

constexpr int MainWindow = 1;
constexpr int HelpTable = 2;
constexpr int DialogItem = 11;
constexpr int FileItem = 12;
constexpr int DisabledItem = 13;
constexpr int PlainItem = 21;
constexpr int SampleDialog = 30;
constexpr int NameField = 31;
constexpr int CountSpin = 36;
constexpr int DoneButton = 37;
