/*
 * Numbers the languages and lists their short names for lookup.
 */
#pragma once

#include <span>

#include "engine/base/EnumNames.h"

// The game's languages.
enum class eLanguage {
  Kr = 0,
  En = 1,
  Jp = 2,
  Cn = 3,
  Tw = 4,
  Vn = 5,
  Th = 6,
  Ru = 7,
  Id = 8,
  It = 9,
  Pt = 10,
  Tr = 11,
  Hi = 12,
  De = 13,
  My = 14,
  Es = 15,
  Fr = 16,
};

// Rows run in value order, five to a line, so the third line starts with Pt, value 10. A new
// language needs both an enumerator and a row.
inline constexpr engine::EnumEntry<eLanguage> eLanguageNames[] = {
    {eLanguage::Kr, "Kr"}, {eLanguage::En, "En"}, {eLanguage::Jp, "Jp"}, {eLanguage::Cn, "Cn"}, {eLanguage::Tw, "Tw"},
    {eLanguage::Vn, "Vn"}, {eLanguage::Th, "Th"}, {eLanguage::Ru, "Ru"}, {eLanguage::Id, "Id"}, {eLanguage::It, "It"},
    {eLanguage::Pt, "Pt"}, {eLanguage::Tr, "Tr"}, {eLanguage::Hi, "Hi"}, {eLanguage::De, "De"}, {eLanguage::My, "My"},
    {eLanguage::Es, "Es"}, {eLanguage::Fr, "Fr"},
};
constexpr std::span<const engine::EnumEntry<eLanguage>> enumEntries(eLanguage) { return eLanguageNames; }
