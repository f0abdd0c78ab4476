#pragma once

#include <span>

#include "engine/base/EnumNames.h"

// The field objects that carry a notify mark on their overlay.
enum class eFieldMark { Dock, Stall, FishingSpot };
inline constexpr engine::EnumEntry<eFieldMark> eFieldMarkNames[] = {
    {eFieldMark::Dock, "Dock"},
    {eFieldMark::Stall, "Stall"},
    {eFieldMark::FishingSpot, "FishingSpot"},
};
constexpr std::span<const engine::EnumEntry<eFieldMark>> enumEntries(eFieldMark) { return eFieldMarkNames; }

// The red dot on a field overlay (dock, stall, fishing spot) that shows whether something
// can be bought or upgraded there. The screens implement it; the overlay gives it the id of
// its field object and asks it to evaluate its rule again.
class FieldNotifyMark {
 public:
  virtual ~FieldNotifyMark() = default;

  // The dock, stall or fishing-spot id the mark's rule looks at.
  virtual void setId(int id) = 0;
  // Shows or hides the mark by its rule, now.
  virtual void apply() = 0;
};
