#pragma once

#include <span>

#include "engine/base/EnumNames.h"

// The answer of every cloud-save request. InternetReachable: the device had no internet
// connection when the request began (nothing else was tried). NoCloudData: the saved game
// holds no bytes. NotLogin is never answered by the cloud save; the settings window still
// has a text for it.
enum class eSocialResult { Fail = 0, Success = 1, InternetReachable = 2, NotLogin = 3, NoCloudData = 4 };

inline constexpr engine::EnumEntry<eSocialResult> eSocialResultNames[] = {
    {eSocialResult::Fail, "Fail"},
    {eSocialResult::Success, "Success"},
    {eSocialResult::InternetReachable, "InternetReachable"},
    {eSocialResult::NotLogin, "NotLogin"},
    {eSocialResult::NoCloudData, "NoCloudData"},
};
constexpr std::span<const engine::EnumEntry<eSocialResult>> enumEntries(eSocialResult) { return eSocialResultNames; }
