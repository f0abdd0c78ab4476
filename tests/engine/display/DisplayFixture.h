#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/display/Display.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Texture2D.h"
#include "tests/support/TempDir.h"

namespace engine {

class Canvas;
class Image;

// An off-screen display of 360 x 640 screen pixels over a fresh engine. shot() draws a frame
// and reads it back from its PNG, so pixels are read at engine screen points (origin at the
// bottom-left) as the file holds them.
class DisplayFixture : public ::testing::Test {
 protected:
  static constexpr int Width = 360;
  static constexpr int Height = 640;

  DisplayFixture();
  ~DisplayFixture() override;

  // An overlay canvas; its units are screen pixels, its centre at (180, 320).
  static Canvas* makeCanvas(const char* name, int sortingOrder = 0);
  // A plain image of `size` at `offset` from the parent's centre.
  static Image* makeImage(Transform* parent, const char* name, Color color, Vector2 size, Vector2 offset = {});

  // Steps a frame, draws it and reads the screenshot back (none, with a failure, if the file
  // was not written or is not the screen's size).
  std::optional<Texture2D> shot();

  RuntimeScope scope;
  testing_support::TempDir folder;
};

Color32 pixelAt(const Texture2D& picture, Vector2 point);

}  // namespace engine
