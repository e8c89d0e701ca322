// The file that holds the user profile.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

using ProfileKeys = std::map<std::string, std::string>;
using Profile = std::map<std::string, ProfileKeys>; // by application

// A missing file is an empty profile; only one that cannot be read is none.
std::optional<Profile> LoadProfile();

// Reads, changes and stores the profile as one step, whatever other processes do meanwhile.
bool UpdateProfile(const std::function<void(Profile&)>& change);
