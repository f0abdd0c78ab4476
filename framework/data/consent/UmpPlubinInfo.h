#pragma once

#include <string_view>

// The consent wrapper's version, logged by Ump::Init.
struct UmpPlubinInfo {
  static constexpr std::string_view Versoin = "0.12";
};
