// Finding and reading executable files, and the layer's own files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/loader/formats/image.h"

// The host paths of build/os2 and of build/bin/os2run.
std::string ModuleFolder();
std::string LauncherPath();

// These give host paths of existing files. A name may leave out its ".EXE" or ".DLL".
APIRET FindProgramFile(std::string_view name, std::string& hostPath);
APIRET FindLibraryFile(std::string_view path, std::string& hostPath);

// The two parts of the library search: what comes before the layer's own libraries, and after.
std::optional<std::string> SearchLibraryPath(const std::string& moduleName);
std::optional<std::string> SearchUsualFolders(const std::string& moduleName,
                                              const std::string& programHostPath);

// "ZZM" for "..\zzm.dll". A module goes by the name of its file.
std::string ModuleNameOf(std::string_view path);

// Both throw a LoadFailure.
Image ReadImage(const std::string& hostPath);
ULONG ReadApplicationType(const std::string& hostPath);
