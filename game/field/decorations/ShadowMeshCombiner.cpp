#include "game/field/decorations/ShadowMeshCombiner.h"

void ShadowMeshCombiner::combine() {}

void ShadowMeshCombiner::clear() {}
