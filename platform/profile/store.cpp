// The file is text, a line for each key: application, key and value, with tabs between them and
// %XX for any byte that is not printable. It is replaced as a whole, so readers need no lock.
#include "platform/profile/store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <string_view>

#include "platform/core/home.h"

namespace {

class HomeFile {
public:
    HomeFile(const std::string& name, int flags)
        : descriptor(open(HomePath(name.c_str()).c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}
    HomeFile(const HomeFile&) = delete;
    ~HomeFile() {
        if (descriptor >= 0)
            close(descriptor);
    }

    const int descriptor;
};

std::string Escape(std::string_view bytes) {
    std::string text;
    for (const unsigned char byte : bytes) {
        if (byte >= ' ' && byte <= '~' && byte != '%') {
            text += byte;
        } else {
            char escaped[sizeof "%XX"];
            snprintf(escaped, sizeof escaped, "%%%02X", byte);
            text += escaped;
        }
    }
    return text;
}

// Removes everything up to and including `end` from `text`, and returns what came before it.
std::string_view TakeUntil(std::string_view& text, char end) {
    const std::string_view taken = text.substr(0, text.find(end));
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

std::string Unescape(std::string_view text) {
    std::string bytes(TakeUntil(text, '%'));
    while (!text.empty()) {
        const std::string_view digits = text.substr(0, 2);
        unsigned char byte = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16);
        text.remove_prefix(digits.size());
        bytes.append(1, byte).append(TakeUntil(text, '%'));
    }
    return bytes;
}

Profile Parse(std::string_view text) {
    Profile profile;
    while (!text.empty()) {
        std::string_view line = TakeUntil(text, '\n');
        const std::string application = Unescape(TakeUntil(line, '\t'));
        const std::string key = Unescape(TakeUntil(line, '\t'));
        if (!application.empty() && !key.empty())
            profile[application][key] = Unescape(line);
    }
    return profile;
}

bool WriteDraft(const Profile& profile, const std::string& draftName) {
    std::string text;
    for (const auto& [application, keys] : profile)
        for (const auto& [key, value] : keys)
            text += Escape(application) + '\t' + Escape(key) + '\t' + Escape(value) + '\n';
    const HomeFile draft(draftName, O_WRONLY | O_CREAT | O_TRUNC);
    return write(draft.descriptor, text.data(), text.size()) == ssize_t(text.size()) &&
           fdatasync(draft.descriptor) == 0;
}

} // namespace

std::optional<Profile> LoadProfile(const std::string& name) {
    const HomeFile file(name, O_RDONLY);
    if (file.descriptor < 0)
        return errno == ENOENT ? std::optional(Profile()) : std::nullopt;
    struct stat status;
    if (fstat(file.descriptor, &status) != 0)
        return std::nullopt;
    std::string text(status.st_size, '\0');
    if (read(file.descriptor, text.data(), text.size()) != status.st_size)
        return std::nullopt;
    return Parse(text);
}

// The wait for the lock is no blocking region: a thread stopped in one could be left holding it.
bool UpdateProfile(const std::function<void(Profile&)>& change, const std::string& name) {
    const HomeFile lock(name + ".lock", O_RDWR | O_CREAT);
    if (TEMP_FAILURE_RETRY(flock(lock.descriptor, LOCK_EX)) != 0)
        return false;
    std::optional<Profile> profile = LoadProfile(name);
    if (!profile)
        return false;
    change(*profile);
    const std::string draft = HomePath((name + ".new").c_str());
    if (WriteDraft(*profile, name + ".new") &&
        rename(draft.c_str(), HomePath(name.c_str()).c_str()) == 0)
        return true;
    unlink(draft.c_str());
    return false;
}
