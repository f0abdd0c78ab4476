/*
 * Reports a changed order when a receiver is enabled or disabled.
 */
#include "engine/ui/TouchReceiver.h"

#include "engine/objects/SceneChanges.h"

namespace engine {

void TouchReceiver::onEnable() { SceneChanges::orderChanged(); }

void TouchReceiver::onDisable() { SceneChanges::orderChanged(); }

}  // namespace engine
