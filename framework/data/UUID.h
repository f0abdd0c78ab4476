#pragma once

namespace Tamlib {

// An id counter: ids start at 1 and only grow until initialize() starts over.
class UUID {
 public:
  int make() { return ++m_uuid; }
  void initialize() { m_uuid = 0; }

 private:
  int m_uuid = 0;
};

}  // namespace Tamlib
