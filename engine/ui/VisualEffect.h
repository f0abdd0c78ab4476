#pragma once

#include <string>

#include "engine/objects/Behaviour.h"

namespace engine {

// A visual effect laid over a UI element (a shine, a glow...), switched on and off by
// scripts through its enabled flag. Headless it holds its state only: which kind of effect
// the element's template configured, and whether it is on.
class VisualEffect : public Behaviour {
 public:
  const std::string& kind() const { return m_kind; }
  void setKind(std::string kind) { m_kind = std::move(kind); }

 private:
  std::string m_kind;
};

}  // namespace engine
