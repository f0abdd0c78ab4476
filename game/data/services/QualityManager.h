#pragma once

#include "framework/core/singletons/MonoSingleton.h"
#include "game/data/kinds/eResolution.h"

// The render-pipeline values that the graphics settings change.
struct RenderPipelineSettings {
  float shadowDistance = 80.0f;
  int msaaSampleCount = 2;
  float renderScale = 0.75f;
};

// Applies the graphics settings of the setting record to the render pipeline. It owns its
// pipeline settings from the start, so its setters work even while the setting record is
// first read.
class QualityManager : public Tamlib::MonoSingleton<QualityManager> {
 public:
  // Shadow distance 80 when active, else 0.
  void setActiveShadow(bool active);
  // Multisample count 2 when active, else 1.
  void setActiveAntialias(bool active);
  // Render scale 0.5 (Low), 0.65 (Midium) or 0.75 (High); other values change nothing.
  void setResolution(eResolution resolution);

  const RenderPipelineSettings& pipelineAsset() const { return m_pipelineAsset; }

 private:
  RenderPipelineSettings m_pipelineAsset;
};
