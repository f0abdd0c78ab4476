#pragma once

#include <string>

#include "engine/objects/MonoBehaviour.h"

namespace Tamlib::Database::Sample {

// A scene component that runs the example from a clean slate when it starts: removes the
// stored sample records, then initialises the sample manager in file mode with the key and
// IV it is given (Base64 of 32 and 16 bytes), loads or creates, saves all and reloads.
class SampleDatabaseScene : public engine::MonoBehaviour {
 public:
  std::string cryptKey;
  std::string cryptIV;

  void start() override;
};

}  // namespace Tamlib::Database::Sample
