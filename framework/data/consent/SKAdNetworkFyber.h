#pragma once

#include <string>
#include <vector>

// The shape of a published list of ad-network identifiers for iOS builds. No code fills or
// reads it.
struct SKAdNetworkFyber {
  struct SkAdNetworkIds {
    std::string entity_name;
    std::string skadnetwork_id;
  };
  std::vector<SkAdNetworkIds> skadnetwork_ids;
};
