/*
 * Turns graphics choices into render-pipeline values held in m_pipelineAsset. Each setter writes a
 * different field, so the order of calls does not matter.
 */
#include "game/data/services/QualityManager.h"

void QualityManager::setActiveShadow(bool active) {
  m_pipelineAsset.shadowDistance = active ? 80.0f : 0.0f;
}

void QualityManager::setActiveAntialias(bool active) {
  m_pipelineAsset.msaaSampleCount = active ? 2 : 1;
}

void QualityManager::setResolution(eResolution resolution) {
  switch (resolution) {
    case eResolution::Low: m_pipelineAsset.renderScale = 0.5f; break;
    case eResolution::Midium: m_pipelineAsset.renderScale = 0.65f; break;
    case eResolution::High: m_pipelineAsset.renderScale = 0.75f; break;
  }
}
