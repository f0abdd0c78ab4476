#pragma once

#include <string>

#include "engine/objects/Component.h"

namespace engine {

// A text placed in the 3D world; headless it only holds its text.
class TextMesh : public Component {
 public:
  const std::string& text() const { return m_text; }
  void setText(std::string text) { m_text = std::move(text); }

 private:
  std::string m_text;
};

}  // namespace engine
