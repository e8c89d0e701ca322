#include "platform/loader/module_files.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>

#include "platform/core/process.h"
#include "platform/files/paths.h"
#include "platform/loader/failure.h"

namespace {

std::string FolderOf(const std::string& hostPath) {
    return hostPath.substr(0, hostPath.rfind('/'));
}

std::string_view FileNameOf(std::string_view path) {
    return path.substr(path.find_last_of("\\/:") + 1);
}

// The folder that holds bin, libexec and os2.
std::string InstallationFolder() {
    char self[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self);
    if (length < 0)
        AbandonProcess("cannot find its own files: %s", std::strerror(errno));
    return FolderOf(FolderOf({self, size_t(length)}));
}

APIRET FindFile(std::string_view name, std::string& hostPath) {
    if (const APIRET error = ToHostPath(name, hostPath))
        return error;
    struct stat status;
    const bool found = stat(hostPath.c_str(), &status) == 0 && S_ISREG(status.st_mode);
    return found ? NO_ERROR : ERROR_FILE_NOT_FOUND;
}

APIRET FindFile(std::string_view name, const char* usualExtension, std::string& hostPath) {
    const APIRET error = FindFile(name, hostPath);
    if (error != ERROR_FILE_NOT_FOUND || FileNameOf(name).find('.') != std::string::npos)
        return error;
    return FindFile(std::string(name) + usualExtension, hostPath);
}

std::optional<std::string> SearchFolder(std::string folder, const std::string& moduleName) {
    std::string hostPath;
    if (FindFile(ToOs2Path(folder + '/' + moduleName + ".DLL"), hostPath) != NO_ERROR)
        return std::nullopt;
    return hostPath;
}

[[noreturn]] void Refuse(const std::string& hostPath, APIRET code, const std::string& reason) {
    throw LoadFailure{code, ModuleNameOf(hostPath),
                      "cannot load " + ToOs2Path(hostPath) + ": " + reason};
}

class MappedFile {
public:
    explicit MappedFile(const std::string& hostPath) {
        const int file = open(hostPath.c_str(), O_RDONLY | O_CLOEXEC);
        if (file < 0)
            Refuse(hostPath, ERROR_ACCESS_DENIED, std::strerror(errno));
        size = std::clamp<off_t>(lseek(file, 0, SEEK_END), 0, TiledLimit);
        start = size ? mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0) : nullptr;
        close(file);
        if (start == MAP_FAILED)
            Refuse(hostPath, ERROR_ACCESS_DENIED, "it cannot be read");
    }
    MappedFile(const MappedFile&) = delete;
    ~MappedFile() { munmap(start, size); }

    Bytes Contents() const { return {static_cast<const BYTE*>(start), size}; }

private:
    void* start;
    size_t size;
};

template <class Result>
Result Parse(const std::string& hostPath, Bytes file, Result (*parse)(Bytes)) {
    try {
        return parse(file);
    } catch (const BadImage& bad) {
        Refuse(hostPath, bad.code, bad.reason);
    } catch (const std::bad_alloc&) {
        Refuse(hostPath, ERROR_NOT_ENOUGH_MEMORY, "there is not enough memory");
    }
}

} // namespace

std::string ModuleFolder() {
    return InstallationFolder() + "/os2";
}

std::string LauncherPath() {
    return InstallationFolder() + "/bin/os2run";
}

APIRET FindProgramFile(std::string_view name, std::string& hostPath) {
    return FindFile(name, ".EXE", hostPath);
}

APIRET FindLibraryFile(std::string_view path, std::string& hostPath) {
    return FindFile(path, ".DLL", hostPath);
}

std::optional<std::string> SearchLibraryPath(const std::string& moduleName) {
    const char* setting = std::getenv("OS2RUN_LIBPATH");
    for (std::string_view rest = setting ? setting : ""; !rest.empty();) {
        const std::string folder(rest.substr(0, rest.find_first_of(":;")));
        rest.remove_prefix(std::min(folder.size() + 1, rest.size()));
        if (auto found = folder.empty() ? std::nullopt : SearchFolder(folder, moduleName))
            return found;
    }
    return std::nullopt;
}

std::optional<std::string> SearchUsualFolders(const std::string& moduleName,
                                              const std::string& programHostPath) {
    if (auto found = SearchFolder(FolderOf(programHostPath), moduleName))
        return found;
    return SearchFolder(ModuleFolder(), moduleName);
}

std::string ModuleNameOf(std::string_view path) {
    const std::string_view file = FileNameOf(path);
    std::string name(file.substr(0, file.rfind('.')));
    for (char& c : name)
        c = std::toupper(static_cast<unsigned char>(c));
    return name;
}

Image ReadImage(const std::string& hostPath) {
    auto file = std::make_shared<const MappedFile>(hostPath);
    Image image = Parse(hostPath, file->Contents(), ParseImage);
    image.file = std::move(file);
    return image;
}

ULONG ReadApplicationType(const std::string& hostPath) {
    const MappedFile file(hostPath);
    return Parse(hostPath, file.Contents(), ApplicationTypeOf);
}
