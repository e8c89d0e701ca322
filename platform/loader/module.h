// A module in this process's memory.
#pragma once

#include <string>
#include <vector>

#include "platform/loader/formats/image.h"
#include "platform/loader/module_handles.h"
#include "platform/loader/target.h"

struct Module {
    enum State { Loaded, Initialising, Ready, Failed };

    HMODULE handle = NULLHANDLE;
    std::string name;
    std::string path;
    std::string hostPath; // empty for a system library, whose image is empty too
    Image image;
    std::vector<ULONG> bases; // of its objects

    // By Import::module. One that only forwarders name stays null until one of them is followed.
    std::vector<Module*> imported;

    std::vector<Module*> prerequisites; // initialised before this one
    State state = Loaded;
    unsigned loadCount = 0; // by DosLoadModule; the modules that import it are not counted
    unsigned pinCount = 0;  // by the loader, while it works on the module

    bool IsSystemLibrary() const { return hostPath.empty(); }
    ULONG FlatAddress(Location location) const { return bases[location.object] + location.offset; }
};

// Gives the objects their memory and contents, all writable. Throws a LoadFailure.
void PlaceObjects(Module& module);

Target TargetAt(const Module& module, Location location);

// `imports` holds what each of the image's imports that a fixup uses has come to.
void ApplyFixups(const Module& module, const std::vector<Target>& imports);

// Gives the objects their own permissions and selectors.
void ProtectObjects(const Module& module);

void RemoveObjects(Module& module);
