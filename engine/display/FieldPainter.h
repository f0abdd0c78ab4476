#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Vector2.h"

namespace engine {

class Camera;
class GameObject;
class Painter;
class TextCache;
class TextureCache;

// Draws the field as the main camera sees it, far objects first, beneath every canvas. The
// field is every active object outside the UI (objects under a rectangle belong to a canvas)
// that has a MeshRenderer or a SpriteRenderer or lies on the "Field" layer:
// - a sprite renderer whose sprite has pixels draws it, facing the screen, at its size in
//   the world, tinted by its colour;
// - any other field object is a disc marker (in its sprite renderer's colour, else in one
//   chosen from its name, so objects of one kind look alike) with its name beneath;
// - a line renderer draws its points as bands of its widths and colours;
// - a particle system with live particles draws them as dots in its start colour.
// Positions are projected with the camera's worldToScreenPoint; what lies behind the camera
// (or beyond its clip planes) is not drawn.
class FieldPainter {
 public:
  static constexpr std::string_view FieldLayerName = "Field";

  FieldPainter(Painter& painter, TextureCache& textures, TextCache& texts)
      : m_painter(painter), m_textures(textures), m_texts(texts) {}

  void paint();

 private:
  struct Item {
    float depth;
    GameObject* object;
  };
  void collect(GameObject& object, const Camera& camera, int fieldLayer);
  void draw(GameObject& object, const Camera& camera, int fieldLayer);
  void drawMarker(GameObject& object, Vector2 at, float unit);
  void drawLines(GameObject& object, const Camera& camera);
  void drawParticles(GameObject& object, Vector2 at, float unit);

  Painter& m_painter;
  TextureCache& m_textures;
  TextCache& m_texts;
  std::vector<Item> m_items;
};

}  // namespace engine
