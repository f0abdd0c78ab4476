/*
 * Reuses the object's audio source, adding one only when absent; release drops path and clip but
 * keeps the source.
 */
#include "framework/data/Sound/Speaker.h"

#include "engine/objects/GameObject.h"

namespace Tamlib {

void Speaker::awake() {
  sound = getComponent<engine::AudioSource>();
  if (!sound) sound = gameObject()->addComponent<engine::AudioSource>();
}

void Speaker::release() {
  filepath.reset();
  if (sound) sound->setClip(nullptr);
}

}  // namespace Tamlib
