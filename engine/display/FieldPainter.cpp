/*
 * Finds what the loaded scenes have to show and paints it from far to near, so nearer things cover
 * farther ones without a depth buffer. Each paint refills one list of objects with their depths,
 * sorts it, then projects each entry's position to a screen point and a pixels-per-unit factor,
 * from which sprite, marker and particle sizes follow. Gathering and drawing ask the same
 * questions about an object, so a new kind of drawable must be added to both.
 */
#include "engine/display/FieldPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/base/Mathf.h"
#include "engine/display/Bitmap.h"
#include "engine/display/Painter.h"
#include "engine/display/TextCache.h"
#include "engine/display/TextureCache.h"
#include "engine/motion/LineRenderer.h"
#include "engine/motion/MeshRenderer.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/motion/SpriteRenderer.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Scene.h"
#include "engine/objects/World.h"
#include "engine/ui/Camera.h"
#include "engine/ui/ColorSpace.h"
#include "engine/ui/LayerMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Markers span half a world unit, kept between these sizes (the largest as a part of the
// screen's height) so that far objects stay visible and near ones do not cover the view.
constexpr float SmallestMarker = 6.0f;
constexpr float LargestMarkerShare = 0.025f;
// Names under markers: a ninetieth of the screen's height, at least this many pixels.
constexpr int SmallestName = 12;
// Particles: at most this many dots, in a ring of the start size.
constexpr int MostDots = 12;

// Tests depth only. A point off the side of the screen passes, and the painter's clipping cuts
// away what falls outside the frame.
bool inView(const Camera& camera, Vector3 screen) {
  return screen.z >= camera.nearClipPlane() && screen.z <= camera.farClipPlane();
}

// The pixels one world unit spans at `world` (projected at `screen`), across the view.
float unitAt(const Camera& camera, Vector3 world, Vector3 screen) {
  // The camera's up direction runs across the view, so the second point lies at the same depth and
  // the distance between the two is the local scale. If they land 40 pixels apart, something 2
  // units wide is drawn 80 pixels wide.
  const Vector3 above = camera.worldToScreenPoint(world + camera.transform()->up());
  return Vector2(above.x - screen.x, above.y - screen.y).magnitude();
}

bool isFieldObject(const GameObject& object, int fieldLayer) {
  return (fieldLayer >= 0 && object.layer() == fieldLayer) || object.getComponent<MeshRenderer>() ||
         object.getComponent<SpriteRenderer>();
}

ParticleSystem* liveParticles(const GameObject& object) {
  ParticleSystem* particles = object.getComponent<ParticleSystem>();
  return particles && particles->isActiveAndEnabled() && particles->isAlive(false) ? particles : nullptr;
}

// The same name always gets the same colour, so objects of one kind look alike.
Color colorOfName(std::string_view name) {
  // Only the hue comes from the hash, whose multiplication wraps in 32 bits on purpose: a hash of
  // 725 gives 725 % 360 = 5, a hue of 5/360.
  std::uint32_t hash = 2166136261u;
  for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
  return hsvToRgb(static_cast<float>(hash % 360u) / 360.0f, 0.55f, 0.9f, false);
}

}  // namespace

void FieldPainter::paint() {
  const Camera* camera = Camera::main();
  if (!camera) return;
  const int fieldLayer = LayerMask::nameToLayer(FieldLayerName);
  m_items.clear();
  for (Scene* scene : World::loadedScenes()) {
    for (GameObject* root : scene->getRootGameObjects()) collect(*root, *camera, fieldLayer);
  }
  // Stable, so objects at equal depth keep their hierarchy order from frame to frame instead of
  // swapping: depths 5, 12, 5 are drawn as 12, the first 5, the second 5.
  std::stable_sort(m_items.begin(), m_items.end(), [](const Item& a, const Item& b) { return a.depth > b.depth; });
  for (const Item& item : m_items) draw(*item.object, *camera, fieldLayer);
}

void FieldPainter::collect(GameObject& object, const Camera& camera, int fieldLayer) {
  // Returning here, or at a rectangle below, leaves out the whole subtree. An object with nothing
  // to show does not stop the walk: its children are still visited.
  if (!object.activeInHierarchy()) return;
  // A rectangle is a canvas's: the canvases are drawn on their own.
  if (dynamic_cast<const RectTransform*>(object.transform())) return;
  if (isFieldObject(object, fieldLayer) || object.getComponent<LineRenderer>() || liveParticles(object)) {
    // One depth stands for the whole object, taken at its own position, so a long line is sorted
    // by its transform and not by its points.
    m_items.push_back({camera.worldToViewportPoint(object.transform()->position()).z, &object});
  }
  for (Transform* child : object.transform()->children()) collect(*child->gameObject(), camera, fieldLayer);
}

void FieldPainter::draw(GameObject& object, const Camera& camera, int fieldLayer) {
  // Comes before the view test because a line's points can be in view when the object's own
  // position is not; drawLines tests each segment itself.
  if (object.getComponent<LineRenderer>()) drawLines(object, camera);
  const Vector3 world = object.transform()->position();
  const Vector3 screen = camera.worldToScreenPoint(world);
  if (!inView(camera, screen)) return;
  const Vector2 at(screen.x, screen.y);
  const float unit = unitAt(camera, world, screen);
  if (isFieldObject(object, fieldLayer)) {
    const SpriteRenderer* renderer = object.getComponent<SpriteRenderer>();
    const Sprite* sprite = renderer ? renderer->sprite.get() : nullptr;
    if (const Bitmap* texture = sprite ? m_textures.find(sprite->texture()) : nullptr) {
      const Vector3 scale = object.transform()->lossyScale();
      // Texture pixels to world units to screen pixels: 64 / 100 per unit * scale 2 * 50 pixels a
      // unit = 64. The absolute value keeps a negative scale from giving a negative size, which
      // drawBitmap would not draw.
      const Vector2 size(sprite->rect().width / sprite->pixelsPerUnit() * std::abs(scale.x) * unit,
                         sprite->rect().height / sprite->pixelsPerUnit() * std::abs(scale.y) * unit);
      const Vector2 pivot = sprite->normalizedPivot();
      // The rectangle starts at its bottom-left corner, so the pivot's share of the size is taken
      // off to put the pivot on the object's point. A pivot of (0.5, 0) stands the sprite on it.
      m_painter.drawBitmap(*texture, TextureCache::sourceOf(*sprite),
                            {at.x - size.x * pivot.x, at.y - size.y * pivot.y, size.x, size.y}, renderer->color);
    } else {
      drawMarker(object, at, unit);
    }
  }
  if (liveParticles(object)) drawParticles(object, at, unit);
}

void FieldPainter::drawMarker(GameObject& object, Vector2 at, float unit) {
  const SpriteRenderer* renderer = object.getComponent<SpriteRenderer>();
  const Color color = renderer ? renderer->color : colorOfName(object.name());
  // On a screen 1920 high the radius stays between 6 and 48 pixels: a unit of 50 pixels gives 25,
  // a unit of 4 gives 6, a unit of 400 gives 48.
  const float radius =
      std::clamp(unit * 0.5f, SmallestMarker, static_cast<float>(m_painter.height()) * LargestMarkerShare);
  m_painter.fillDisc(at, radius, color);
  const int size = std::max(SmallestName, m_painter.height() / 90);
  const Vector2 below = at - Vector2(0.0f, radius + static_cast<float>(size) * 0.75f);
  // A dark copy a pixel down and right keeps the name readable on any ground.
  if (const Bitmap* shadow = m_texts.line(object.name(), size, {0, 0, 0, 255})) {
    m_painter.drawTextLine(*shadow, below + Vector2(1.5f, -1.5f), 0.0f, color.a);
  }
  // Drawn after the shadow so that the white lies on top. Both take the marker's alpha, so a faded
  // object's name fades with it.
  if (const Bitmap* name = m_texts.line(object.name(), size, {255, 255, 255, 255})) {
    m_painter.drawTextLine(*name, below, 0.0f, color.a);
  }
}

void FieldPainter::drawLines(GameObject& object, const Camera& camera) {
  const LineRenderer& line = *object.getComponent<LineRenderer>();
  const int count = line.positionCount();
  // A single point makes no segment, and count - 1 is a divisor below.
  if (count < 2) return;
  Vector3 previous;
  float previousWidth = 0.0f;
  for (int i = 0; i < count; ++i) {
    const Vector3 point = line.getPosition(i);
    const Vector3 world = line.useWorldSpace ? point : object.transform()->transformPoint(point);
    const Vector3 screen = camera.worldToScreenPoint(world);
    // Width and colour advance by point index, not by distance: with 5 points the second is at
    // 0.25 however far away it lies.
    const float t = static_cast<float>(i) / static_cast<float>(count - 1);
    const float width = Mathf::lerp(line.startWidth, line.endWidth, t) * unitAt(camera, world, screen);
    // A segment with either end outside the clip planes is dropped whole, not cut at the plane.
    // The previous point is still updated, so the line resumes at the next segment with both ends
    // in view.
    if (i > 0 && inView(camera, previous) && inView(camera, screen)) {
      const float from = static_cast<float>(i - 1) / static_cast<float>(count - 1);
      m_painter.drawBand({previous.x, previous.y}, {screen.x, screen.y}, previousWidth, width,
                         Color::lerpUnclamped(line.startColor, line.endColor, from),
                         Color::lerpUnclamped(line.startColor, line.endColor, t));
    }
    previous = screen;
    previousWidth = width;
  }
}

void FieldPainter::drawParticles(GameObject& object, Vector2 at, float unit) {
  const ParticleSystem& particles = *object.getComponent<ParticleSystem>();
  const int count = std::clamp(particles.main.maxParticles, 1, MostDots);
  // The ring's radius, at least 4 pixels, with dots of 15% of it, at least 2. A start size of 1 at
  // 50 pixels a unit gives a radius of 50 and dots of 7.5.
  const float size = std::max(particles.main.startSize * unit, 4.0f);
  const float dot = std::max(size * 0.15f, 2.0f);
  for (int k = 0; k < count; ++k) {
    // The ring turns with the system's time, so a playing effect moves.
    const float angle = particles.time() + static_cast<float>(k) * 2.0f * Mathf::PI / static_cast<float>(count);
    m_painter.fillDisc(at + Vector2(std::cos(angle), std::sin(angle)) * size, dot, particles.main.startColor);
  }
}

}  // namespace engine
