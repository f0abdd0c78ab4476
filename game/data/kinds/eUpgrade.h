/*
 * Numbers the upgrade kinds and pairs each with its text, handed out as a span by `enumEntries`.
 */
#pragma once

#include <span>

#include "engine/base/EnumNames.h"

// The upgrade kinds of the harbour's content. `TransportertProcess` is spelled as stored.
enum class eUpgrade {
  // Zero is None, so a value-initialised `eUpgrade` names no upgrade.
  None = 0,
  StallProduct = 1,
  StallProcess = 2,
  TransporterTransport = 3,
  TransporterMove = 4,
  TransportertProcess = 5,
  ShipTransport = 6,
  ShipMove = 7,
  ShipProcess = 8,
  ShipHire = 9,
  DecoAmount = 10,
};
// Value and index agree here, for example `DecoAmount` is 10 at index 10; adding a kind in the
// middle of one list would break that.
inline constexpr engine::EnumEntry<eUpgrade> eUpgradeNames[] = {
    {eUpgrade::None, "None"},
    {eUpgrade::StallProduct, "StallProduct"},
    {eUpgrade::StallProcess, "StallProcess"},
    {eUpgrade::TransporterTransport, "TransporterTransport"},
    {eUpgrade::TransporterMove, "TransporterMove"},
    {eUpgrade::TransportertProcess, "TransportertProcess"},
    {eUpgrade::ShipTransport, "ShipTransport"},
    {eUpgrade::ShipMove, "ShipMove"},
    {eUpgrade::ShipProcess, "ShipProcess"},
    {eUpgrade::ShipHire, "ShipHire"},
    {eUpgrade::DecoAmount, "DecoAmount"},
};
constexpr std::span<const engine::EnumEntry<eUpgrade>> enumEntries(eUpgrade) {
  return eUpgradeNames;
}
