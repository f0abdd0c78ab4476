#pragma once

#include "engine/objects/MonoBehaviour.h"

// A point of the field's car routes, placed in the scene. So far only what the stalls use: a
// stall's waypoint is where its buying customer stops, and a customer sent on is given
// waypoints to drive between.
class Waypoint : public engine::MonoBehaviour {};
