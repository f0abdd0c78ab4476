#pragma once

#include <string>

#include "engine/objects/MonoBehaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/TextMesh.h"

// Compares building a long text in a reused buffer with plain concatenation: "TestD" and
// 20,000 letters "a", upper-cased. Nothing calls the two builders; a developer does.
class OptimizedStringOperationTest : public engine::MonoBehaviour {
 public:
  bool strOpeFlag = true;
  engine::Ref<engine::TextMesh> txt;

  void start() override { txt = getComponent<engine::TextMesh>(); }

  // In the reused buffer, upper-cased and trimmed.
  std::string UpdateSbtOn();
  // By concatenation, upper-cased.
  std::string UpdateSbtOff();
};
