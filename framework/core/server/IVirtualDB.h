#pragma once

#include <string>

#include "engine/base/Json.h"

namespace Tamlib {

// A database of a virtual server, kept as JSON text in the preference store under its name.
class IVirtualDB {
 public:
  virtual ~IVirtualDB() = default;

  // The preference key it is stored under.
  virtual std::string getName() const = 0;
  // Fills a new database with its defaults.
  virtual void initialize() = 0;
  // Completes a database read from the store (members added since it was written).
  virtual void checkMembers() = 0;
  // Its stored JSON object; a database with describe() gives `engine::json::write(*this)`.
  virtual engine::json::Value toJsonValue() const = 0;
};

}  // namespace Tamlib
