// The file that holds the user profile.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

using ProfileKeys = std::map<std::string, std::string>;
using Profile = std::map<std::string, ProfileKeys>; // by application

// The file of the user profile, in the home folder. A private profile has a file of its own there.
inline const std::string UserProfileFile = "profile";

// A missing file is an empty profile; only one that cannot be read is none.
std::optional<Profile> LoadProfile(const std::string& file = UserProfileFile);

// Reads, changes and stores the profile as one step, whatever other processes do meanwhile.
bool UpdateProfile(const std::function<void(Profile&)>& change,
                   const std::string& file = UserProfileFile);
