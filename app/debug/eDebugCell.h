#pragma once

namespace GameDebug {

// The kinds of cell of a debug page; none yet.
enum class eDebugCell {};

}  // namespace GameDebug
