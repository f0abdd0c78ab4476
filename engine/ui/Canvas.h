#pragma once

#include <span>
#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

inline constexpr EnumEntry<RenderMode> RenderModeNames[] = {
    {RenderMode::ScreenSpaceOverlay, "ScreenSpaceOverlay"},
    {RenderMode::ScreenSpaceCamera, "ScreenSpaceCamera"},
    {RenderMode::WorldSpace, "WorldSpace"}};
constexpr std::span<const EnumEntry<RenderMode>> enumEntries(RenderMode) { return RenderModeNames; }

// The root of a UI tree. A root canvas in a screen-space mode lays its rectangle over the
// screen: its size is the screen size divided by the scale factor (which a CanvasScaler on
// the same object drives). In camera mode it faces the camera at the plane distance, scaled
// so that it fills the camera's view; without a camera it lies over the screen as in overlay
// mode. Layout runs when the canvas is enabled, when one of its settings or its scaler
// changes, when the screen size changes, and on forceUpdateCanvases.
class Canvas : public MonoBehaviour {
 public:
  RenderMode renderMode() const { return m_renderMode; }
  void setRenderMode(RenderMode mode);
  Camera* worldCamera() const { return m_worldCamera.get(); }
  void setWorldCamera(Camera* camera);
  float planeDistance() const { return m_planeDistance; }
  void setPlaneDistance(float distance);
  // Canvas units per screen pixel, inverted: 2 shows every unit as two pixels.
  float scaleFactor() const { return m_scaleFactor; }
  void setScaleFactor(float factor);
  int sortingOrder() const { return m_sortingOrder; }
  void setSortingOrder(int order) {
    m_sortingOrder = order;
    SceneChanges::orderChanged();
  }
  bool overrideSorting() const { return m_overrideSorting; }
  void setOverrideSorting(bool value) {
    m_overrideSorting = value;
    SceneChanges::orderChanged();
  }

  // Whether the screen snaps this canvas's graphics to whole pixels; off unless set.
  bool pixelPerfect() const { return m_pixelPerfect; }
  void setPixelPerfect(bool value) { m_pixelPerfect = value; }

  // True when no enabled canvas lies above this one.
  bool isRootCanvas() const;
  // The top-most enabled canvas above or at this one.
  Canvas* rootCanvas() const;
  RectTransform* rectTransform() const;

  // Lays this canvas out again when it is a root canvas in a screen-space mode.
  void updateLayout();
  // Lays out every enabled root canvas.
  static void forceUpdateCanvases();

  void awake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  RenderMode m_renderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> m_worldCamera;
  float m_planeDistance = 100.0f;
  float m_scaleFactor = 1.0f;
  int m_sortingOrder = 0;
  bool m_overrideSorting = false;
  bool m_pixelPerfect = false;
};

}  // namespace engine
