#pragma once

#include "engine/base/Vector3.h"

// Where the harbour's contents stand in the "CoreField_01" scene, so that the scene and what
// is placed beside it (routes, decorations, camera bounds) agree. The ground is the XZ plane
// with y up; the main camera stands to the south looking north and down, so south is the
// bottom of the screen. From south to north: the fishing spots out on the water, the quay
// (z = Quay) with the dock's pier and the ships' berths, the carts' lane, the market street
// where the customers stop, the row of stalls facing the street, and behind the stalls the
// decorations. The six fishing spots, deliveries and stalls of a field are numbered by slot
// 0 to 5 (content id slot + 1), west to east about x = 0, so that each row fits the width of
// a portrait screen at its distance from the camera: the spots 4 apart, the stalls 5 apart.
struct FieldLayout {
  static constexpr int ContentCount = 6;
  static constexpr float Quay = -2.0f;
  static constexpr float Lane = 4.0f;
  static constexpr float Street = 9.0f;
  static constexpr engine::Vector3 Dock{0.0f, 0.0f, -5.0f};

  // The x of a slot's spot and of its stall.
  static constexpr float spotColumn(int slot) { return -10.0f + 4.0f * static_cast<float>(slot); }
  static constexpr float column(int slot) { return -12.5f + 5.0f * static_cast<float>(slot); }

  // A spot's buoy (and sign) out on the water, and the two ends of its ship's line: off the
  // buoy, and the ship's berth at the quay beside the pier.
  static constexpr engine::Vector3 spot(int slot) { return {spotColumn(slot), 0.0f, -13.0f}; }
  static constexpr engine::Vector3 spotPoint(int slot) { return {spotColumn(slot), 0.0f, -11.0f}; }
  static constexpr engine::Vector3 berth(int slot) { return {spotColumn(slot) * 0.5f, 0.0f, Quay - 1.0f}; }

  // A stall facing the street; its cart's route leaves from the quay behind the berths,
  // runs along the lane and ends beside the stall; its customer stops on the street in
  // front of it.
  static constexpr engine::Vector3 stall(int slot) { return {column(slot), 0.0f, 15.0f}; }
  static constexpr engine::Vector3 cartStart(int slot) { return {column(slot) * 0.4f, 0.0f, Quay + 2.0f}; }
  static constexpr engine::Vector3 cartEnd(int slot) { return {column(slot) + 2.5f, 0.0f, 14.0f}; }
  static constexpr engine::Vector3 stallWaypoint(int slot) { return {column(slot), 0.0f, Street}; }
};
