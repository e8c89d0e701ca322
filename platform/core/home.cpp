/*
 * Settles where the home folder is, makes it and opens files in it. The first call of HomeFolder
 * picks the folder from the environment, creates it and resolves it; later calls get the same
 * string, whatever becomes of the environment or the current directory. A failure ends the
 * process, so callers have no error to check.
 */
#include "platform/core/home.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "platform/core/process.h"

namespace {

// An empty variable counts as unset, so the next choice gets its turn.
const char* Variable(const char* name) {
    const char* const value = std::getenv(name);
    return value && *value ? value : nullptr;
}

std::string ConfiguredFolder() {
    if (const char* home = Variable("OS2RUN_HOME"))
        return home;
    if (const char* data = Variable("XDG_DATA_HOME"))
        return std::string(data) + "/os2run";
    if (const char* user = Variable("HOME"))
        return std::string(user) + "/.local/share/os2run";
    AbandonProcess("neither OS2RUN_HOME nor HOME is set");
}

// Leaves the reason for a failure in errno.
bool MakeFolders(const std::string& path) {
    const auto make = [&] { return mkdir(path.c_str(), S_IRWXU) == 0 || errno == EEXIST; };
    const size_t slash = path.rfind('/');
    // Climbs only while a parent is absent: with just /a there, /a/b/c fails with ENOENT, /a/b is
    // made, and the second try makes /a/b/c.
    return make() || (errno == ENOENT && slash != std::string::npos &&
                      MakeFolders(path.substr(0, slash)) && make());
}

std::string OpenHome() {
    const std::string folder = ConfiguredFolder();
    char absolute[PATH_MAX];
    // realpath resolves only what exists, so the folder is made first.
    if (!MakeFolders(folder) || !realpath(folder.c_str(), absolute))
        AbandonProcess("cannot make the home folder %s: %s", folder.c_str(), std::strerror(errno));
    return absolute;
}

} // namespace

const std::string& HomeFolder() {
    static const std::string folder = OpenHome();
    return folder;
}

std::string HomePath(const char* name) {
    return HomeFolder() + '/' + name;
}

int OpenHomeFile(const char* name) {
    const std::string path = HomePath(name);
    int file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    // A closed standard handle must not become this file.
    if (const int low = file; low >= 0 && low <= STDERR_FILENO) {
        file = fcntl(low, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
        close(low);
    }
    if (file < 0)
        AbandonProcess("cannot open %s: %s", path.c_str(), std::strerror(errno));
    return file;
}
