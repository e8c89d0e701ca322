// Reading a module's resources, which may be damaged.
#pragma once

#include <cstring>
#include <optional>

#include "os2/geometry.h"
#include "os2/pm_templates.h"
#include "platform/window/system.h"

namespace pm {

// Reading past the end gives zeros, and marks the resource as bad.
struct Resource {
    template <class T>
    T Read(size_t size = sizeof(T)) {
        T value{};
        const std::string taken = ReadBytes(size);
        std::memcpy(&value, taken.data(), taken.size());
        return value;
    }
    std::string ReadBytes(size_t size);
    std::string ReadText();

    // Sets the thread's last error when it is not.
    bool IsSound() const;

    std::string bytes;
    size_t position = 0;
    bool bad = false;
};

// Sets the thread's last error when there is none. Lets go of the lock.
std::optional<Resource> LoadResource(HMODULE module, USHORT type, ULONG id);

// Gives a frame or a static control the icon, or the bitmap, of that id, and tells its size.
std::optional<SIZEL> LoadIcon(HWND window, HMODULE module, ULONG id, bool isBitmap = false);

} // namespace pm
