#pragma once

#include "engine/objects/GameObject.h"

namespace engine {

// Clips what is under it to its own rectangle: the display draws its descendants' graphics
// only inside it, and taps outside it do not reach them (EventSystem). A list's viewport
// carries one, so that rows scrolled out of view are neither seen nor tapped. Only the
// nearest mask above a graphic clips it.
class RectMask2D : public MonoBehaviour {};

}  // namespace engine
