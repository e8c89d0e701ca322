// The modules of this process: finding them, loading them and binding them to each other.
// No OS/2 code runs here. Callers hold ModuleMutex(), and failures are thrown as LoadFailure.
#pragma once

#include <list>
#include <mutex>
#include <optional>

#include "platform/loader/module.h"

std::mutex& ModuleMutex();

// In the order of loading, so the program is the first.
std::list<Module>& Modules();

Module* FindModule(HMODULE handle);

// `name` is a module name or a path.
Module* FindLoadedLibrary(const std::string& name);

// Each loads what the module imports, too. After a failure, Modules() may hold the remains.
Module& LinkProgram(const std::string& name);
Module& LinkLibrary(const std::string& name, const Module* importer = nullptr);

void Unlink(Module& module);

struct EntryRequest {
    ULONG ordinal; // 0 to go by the name
    const std::string& name;
    bool wants16Bit;
};

// Follows forwarders, loading the modules that they lead to, and notes those in `passed`. Without
// `passed` it loads nothing, and gives up at a module that is not ready.
std::optional<Target> FindEntry(Module& module, const EntryRequest& request,
                                std::vector<Module*>* passed);
