/*
 * Turns a module name or path into a linked module and finds the entries that modules export.
 * LinkLibrary looks among the loaded modules before it searches for a file or system library, and
 * LinkFile reads the image, places it, links its imports recursively and applies its fixups.
 * FindEntry follows forwarders, both for those fixups and for later queries. No initialisation
 * routine runs here: `prerequisites` collects what the caller has to initialise first. Modules()
 * is shared state, and these functions take no lock on it themselves.
 */
#include "platform/loader/linking.h"
#include "platform/core/home.h"
#include "platform/core/process_status.h"

#include <strings.h>

#include "platform/files/paths.h"
#include "platform/loader/failure.h"
#include "platform/loader/module_files.h"
#include "platform/loader/system_libraries.h"

// scripts/debug.py has its breakpoint here.
extern "C" [[gnu::noipa]] void AnnounceModule(const char* /*hostPath*/, ULONG /*displacement*/) {}

namespace {

// OS/2's own limit; a chain that reaches it is taken to be a circle.
constexpr unsigned MostForwarders = 1024;

// A drive alone is enough: "C:FOO" counts as having a folder.
bool HasFolder(const std::string& name) {
    return name.find_first_of("\\/:") != std::string::npos;
}

template <class Predicate>
Module* FindLoaded(Predicate matches) {
    const auto found = std::ranges::find_if(Modules(), matches);
    return found == Modules().end() ? nullptr : &*found;
}

void AddOnce(std::vector<Module*>& modules, Module* module) {
    if (std::ranges::find(modules, module) == modules.end())
        modules.push_back(module);
}

// Module numbers start at 1, so number 3 is importedModules[2]. The slot is filled only once
// LinkLibrary returns, and stays null if it throws.
Module& LinkImported(Module& module, ULONG number) {
    if (!module.imported[number])
        module.imported[number] = &LinkLibrary(module.image.importedModules[number - 1], &module);
    return *module.imported[number];
}

// In the order of the file's table, which thereby decides the order of initialisation.
void LinkImportedModules(Module& module) {
    // Modules that only forwarders name are left until LinkImported needs them. If forwarders name
    // modules 2 and 3 and a fixup names 2, the second loop clears 2, so 1 and 2 are linked now and
    // 3 is not. The loops must run in this order.
    const Image& image = module.image;
    std::vector<bool> onlyForwardedTo(module.imported.size());
    for (const Export& entry : image.exports)
        if (entry.kind == Export::Forwarder)
            onlyForwardedTo[image.imports[entry.value].module] = true;
    for (const Fixup& fixup : image.fixups)
        if (fixup.imported)
            onlyForwardedTo[image.imports[fixup.target].module] = false;

    for (ULONG number = 1; number < module.imported.size(); ++number)
        if (!onlyForwardedTo[number])
            AddOnce(module.prerequisites, &LinkImported(module, number));
}

// The result has the same indices as image.imports. Imports that no fixup uses are not looked up
// and keep a default target.
std::vector<Target> ResolveImports(Module& module) {
    std::vector<Target> targets(module.image.imports.size());
    std::vector<bool> resolved(targets.size());
    for (const Fixup& fixup : module.image.fixups) {
        if (!fixup.imported || resolved[fixup.target])
            continue;
        resolved[fixup.target] = true;
        const Import& import = module.image.imports[fixup.target];
        try {
            // Modules reached through forwarders join the prerequisites, so they too are
            // initialised before this one.
            targets[fixup.target] = *FindEntry(
                *module.imported[import.module],
                {import.ordinal, import.name, Wants16Bit(fixup.kind)}, &module.prerequisites);
        } catch (LoadFailure& failure) {
            // Changed through the reference, so that the rethrown exception carries the longer
            // message.
            failure.message = "cannot load " + module.path + ": " + failure.message;
            throw;
        }
    }
    return targets;
}

Module& LinkFile(const std::string& hostPath, bool asLibrary) {
    // The module joins the list before anything can fail. If a later step throws, it stays there
    // half linked, and under Attempt() it is Abandon() that removes it.
    Module& module = Modules().emplace_back();
    module.name = ModuleNameOf(hostPath);
    module.path = ToOs2Path(hostPath);
    module.hostPath = hostPath;
    module.image = ReadImage(hostPath);
    if (module.image.isLibrary != asLibrary)
        throw LoadFailure{ERROR_INVALID_MODULETYPE, module.name,
                          module.path + (asLibrary ? " is not a library" : " is not a program")};
    module.handle = AcquireModuleHandle(module.path);
    if (!module.handle)
        throw LoadFailure{ERROR_NOT_ENOUGH_MEMORY, module.name,
                          "no room in " + HomeFolder() + " to register " + module.path};

    // From here on its entries can be bound to, so modules may import from each other in a circle.
    PlaceObjects(module);
    // One slot more than there are names, because the module itself takes one.
    module.imported.resize(module.image.importedModules.size() + 1);
    module.imported[Import::OwnModule] = &module;

    LinkImportedModules(module);
    // ResolveImports dereferences the slot of each module that a fixup names, so
    // LinkImportedModules has to come first.
    ApplyFixups(module, ResolveImports(module));
    std::vector<HMODULE> imports;
    // Slots are still null for modules that only forwarders name and that nothing has followed
    // yet.
    for (const Module* imported : module.imported)
        if (imported && imported != &module && !imported->IsSystemLibrary())
            imports.push_back(imported->handle);
    NoteModuleImports(module.handle, std::move(imports));
    ProtectObjects(module);
    if (!module.bases.empty())
        AnnounceModule(hostPath.c_str(), module.bases[0] - module.image.objects[0].linkedBase);
    return module;
}

// There is no file to read, so the image stays empty but for its library flag. Being Ready from
// the start, the module never has a routine run for it.
Module& LinkSystemLibrary(HMODULE handle) {
    if (Module* loaded = FindLoaded([&](const Module& m) { return m.handle == handle; }))
        return *loaded;
    Module& module = Modules().emplace_back();
    module.handle = handle;
    module.path = SystemLibraryPath(handle);
    module.name = ModuleNameOf(module.path);
    module.image.isLibrary = true;
    module.state = Module::Ready;
    return module;
}

// The order decides which one wins: a file on the library path comes before a system library of
// the same name, and the usual folders come last.
Module* SearchLibrary(const std::string& name) {
    if (const auto file = SearchLibraryPath(name))
        return &LinkFile(*file, true);
    if (const HMODULE handle = FindSystemLibrary(name))
        return &LinkSystemLibrary(handle);
    // LinkFile sets hostPath before it links any imports, so front() is usable even while the
    // program itself is being linked.
    if (const auto file = SearchUsualFolders(name, Modules().front().hostPath))
        return &LinkFile(*file, true);
    return nullptr;
}

// The system libraries have no files, but DosQueryModuleName gives each a path.
HMODULE SystemLibraryAt(const std::string& path) {
    // The name alone is not enough, since a file in another folder may share it; the whole path
    // must match, regardless of case.
    const HMODULE handle = FindSystemLibrary(ModuleNameOf(path));
    return strcasecmp(path.c_str(), SystemLibraryPath(handle).c_str()) == 0 ? handle : NULLHANDLE;
}

ULONG OrdinalOf(const Module& module, const std::string& name) {
    if (module.IsSystemLibrary())
        return FindSystemOrdinal(module.handle, name);
    const auto found = std::ranges::find(module.image.exportNames, name, &ExportName::name);
    return found == module.image.exportNames.end() ? 0 : found->ordinal;
}

// An entry asked for by ordinal 12 of FOO is reported as FOO.12, and one asked for by name as
// FOO.NAME, each with its own error code.
[[noreturn]] void RefuseEntry(const Module& module, ULONG ordinal, const std::string& name,
                              const char* complaint) {
    const bool byName = ordinal == 0 && !name.empty();
    const std::string entry = module.name + '.' + (byName ? name : std::to_string(ordinal));
    throw LoadFailure{byName ? ERROR_PROC_NOT_FOUND : ERROR_INVALID_ORDINAL, entry,
                      "entry " + entry + complaint};
}

// Call this only after ForwarderAt has returned null: a forwarder's value is an index into the
// imports, which would be taken for an offset here.
std::optional<Target> OwnEntry(const Module& module, ULONG ordinal, bool wants16Bit) {
    if (module.IsSystemLibrary())
        return FindSystemEntry(module.handle, ordinal, wants16Bit);
    const std::vector<Export>& exports = module.image.exports;
    if (ordinal >= exports.size() || exports[ordinal].kind == Export::Unused)
        return std::nullopt;
    const Export& entry = exports[ordinal];
    // A constant is a plain value, not an address, so it isn't translated to where an object was
    // placed.
    if (entry.kind == Export::Constant)
        return Target{Target::Constant, entry.value};
    return TargetAt(module, {entry.object, entry.value});
}

const Import* ForwarderAt(const Module& module, ULONG ordinal) {
    const Image& image = module.image;
    if (ordinal >= image.exports.size() || image.exports[ordinal].kind != Export::Forwarder)
        return nullptr;
    return &image.imports[image.exports[ordinal].value];
}

} // namespace

std::mutex& ModuleMutex() {
    static std::mutex mutex;
    return mutex;
}

// A list keeps its elements in place, so the pointers in `imported`, `prerequisites` and
// `initialised` survive when other modules come and go.
std::list<Module>& Modules() {
    static auto& modules = *new std::list<Module>; // in use until the very end
    return modules;
}

// Asking for a system library adds its module if need be, so even a lookup can change Modules().
// An unknown handle gives null.
Module* FindModule(HMODULE handle) {
    if (!SystemLibraryPath(handle).empty())
        return &LinkSystemLibrary(handle);
    return FindLoaded([&](const Module& module) { return module.handle == handle; });
}

Module* FindLoadedLibrary(const std::string& name) {
    if (!HasFolder(name)) {
        const std::string wanted = ModuleNameOf(name);
        // The program is passed over even if it has the wanted name.
        return FindLoaded([&](const Module& m) { return m.image.isLibrary && m.name == wanted; });
    }
    if (const HMODULE handle = SystemLibraryAt(name))
        return &LinkSystemLibrary(handle);
    std::string hostPath;
    if (FindLibraryFile(name, hostPath) != NO_ERROR)
        return nullptr;
    return FindLoaded([&](const Module& module) { return module.hostPath == hostPath; });
}

Module& LinkProgram(const std::string& name) {
    std::string hostPath;
    if (const APIRET error = FindProgramFile(name, hostPath))
        throw LoadFailure{error, name, "cannot find the program " + name};
    return LinkFile(hostPath, false);
}

Module& LinkLibrary(const std::string& name, const Module* importer) {
    // What a file imports is always a module name, never a path that could lead anywhere.
    const bool isPath = !importer && (HasFolder(name) || name.find('.') != std::string::npos);
    APIRET error = ERROR_FILE_NOT_FOUND;
    if (!importer || !HasFolder(name)) {
        // Finding a module that is still being linked is what ends the recursion when imports form
        // a circle.
        if (Module* loaded = FindLoadedLibrary(name))
            return *loaded;
        if (std::string hostPath; isPath && !(error = FindLibraryFile(name, hostPath)))
            return LinkFile(hostPath, true);
    }
    // Without an importer, "FOO.DLL" is tried as a file first and then searched for by its module
    // name. A name with a folder gets no search, and the error from FindLibraryFile is thrown.
    if (Module* found = HasFolder(name) ? nullptr : SearchLibrary(ModuleNameOf(name)))
        return *found;
    throw LoadFailure{error, name,
                      "cannot find the module " + name +
                          (importer ? ", which " + importer->path + " needs" : "")};
}

void Unlink(Module& module) {
    RemoveObjects(module);
    if (module.handle >= FirstFileHandle)
        ReleaseModuleHandle(module.handle);
    // This destroys the module, so neither the reference nor any pointer to it may be used
    // afterwards.
    Modules().remove_if([&](const Module& other) { return &other == &module; });
}

// With `passed`, modules are linked as forwarders need them and added there for the caller to
// initialise; the result is a target or an exception. Without it nothing is linked, and an empty
// result means that a module on the way is not Ready. A missing entry throws either way.
std::optional<Target> FindEntry(Module& start, const EntryRequest& request,
                                std::vector<Module*>* passed) {
    Module* module = &start;
    ULONG wanted = request.ordinal;
    const std::string* name = &request.name;
    for (unsigned count = 0; count < MostForwarders; ++count) {
        // Ordinal 0 means a search by name, repeated in each module: if A forwards its entry 5 to
        // X in B, `wanted` becomes 0 and X is looked up in B.
        const ULONG ordinal = wanted ? wanted : OrdinalOf(*module, *name);
        const Import* forwarder = ForwarderAt(*module, ordinal);
        if (!forwarder) {
            if (const auto target = OwnEntry(*module, ordinal, request.wants16Bit))
                return target;
            RefuseEntry(*module, wanted, *name, " does not exist");
        }
        if (passed) {
            module = &LinkImported(*module, forwarder->module);
            AddOnce(*passed, module);
        } else {
            module = module->imported[forwarder->module];
            if (!module || module->state != Module::Ready)
                return std::nullopt;
        }
        wanted = forwarder->ordinal;
        name = &forwarder->name;
    }
    RefuseEntry(start, request.ordinal, request.name, " is forwarded in a circle");
}
