/*
 * Defines the event keys as scoped enumerations, each paired with a table of value and name and an
 * enumEntries overload that returns this table. Code that has a value of one of these types can
 * reach its names through the overload, without knowing the name of the array. The values are
 * written out, so inserting a key in the middle does not silently renumber the others.
 */
#pragma once

#include <span>

#include "engine/base/EnumNames.h"

// The game's keys on the event bus. A key is its enumeration type together with its value,
// so equal numbers of two of these enumerations are different keys.

// Field objects and the harbour root.
enum class eFieldEvent {
  // These are scoped enumerations: a value does not turn into an int by itself, so keys of two
  // types cannot be mixed up or compared by accident.
  HireAngler = 0,
  RefreshContentStatus = 1,
  RefreshAllContentStatus = 2,
  SetActiveStallBoostEffect = 3,
  SetActiveManagerModel = 4,
  ShowLevelUpEffect = 5,
  LeaveAdCustomer = 6,
};
// Each key is listed here a second time by hand. The compiler does not check that the two lists
// agree, so a new enumerator needs its own row. Being inline, the array is one object shared by
// all source files that include this header.
inline constexpr engine::EnumEntry<eFieldEvent> eFieldEventNames[] = {
    {eFieldEvent::HireAngler, "HireAngler"},
    {eFieldEvent::RefreshContentStatus, "RefreshContentStatus"},
    {eFieldEvent::RefreshAllContentStatus, "RefreshAllContentStatus"},
    {eFieldEvent::SetActiveStallBoostEffect, "SetActiveStallBoostEffect"},
    {eFieldEvent::SetActiveManagerModel, "SetActiveManagerModel"},
    {eFieldEvent::ShowLevelUpEffect, "ShowLevelUpEffect"},
    {eFieldEvent::LeaveAdCustomer, "LeaveAdCustomer"},
};
// The parameter has no name because its value is not used; its type alone picks the overload. The
// span points into an array that lives for the whole run, so it may be kept.
constexpr std::span<const engine::EnumEntry<eFieldEvent>> enumEntries(eFieldEvent) {
  return eFieldEventNames;
}

// Field overlays and decorations.
enum class eFieldUIEvent { DockAmount = 0, StallAmount = 1, DecoHeart = 2 };
// The element count comes from the rows, so adding a row also lengthens the span returned below.
inline constexpr engine::EnumEntry<eFieldUIEvent> eFieldUIEventNames[] = {
    {eFieldUIEvent::DockAmount, "DockAmount"},
    {eFieldUIEvent::StallAmount, "StallAmount"},
    {eFieldUIEvent::DecoHeart, "DecoHeart"},
};
constexpr std::span<const engine::EnumEntry<eFieldUIEvent>> enumEntries(eFieldUIEvent) {
  return eFieldUIEventNames;
}

// The market entrance queue.
enum class eEntranceEvent { PushEmptyStall = 0, PushVisitor = 1 };
// PushEmptyStallEventArgs and PushVisitorEventArgs carry the data for these two keys.
inline constexpr engine::EnumEntry<eEntranceEvent> eEntranceEventNames[] = {
    {eEntranceEvent::PushEmptyStall, "PushEmptyStall"},
    {eEntranceEvent::PushVisitor, "PushVisitor"},
};
constexpr std::span<const engine::EnumEntry<eEntranceEvent>> enumEntries(eEntranceEvent) {
  return eEntranceEventNames;
}

// Has a single key for both directions: on and off are told apart by the bool in
// SetActiveTouchEventArgs, not by the key.
enum class eCameraEvent { SetActiveTouch = 0 };
inline constexpr engine::EnumEntry<eCameraEvent> eCameraEventNames[] = {
    {eCameraEvent::SetActiveTouch, "SetActiveTouch"},
};
constexpr std::span<const engine::EnumEntry<eCameraEvent>> enumEntries(eCameraEvent) {
  return eCameraEventNames;
}

// Counting texts of the currencies. ProfitPerMinute is neither raised nor heard.
enum class eTextEvent { Gold = 0, Heart = 1, Gem = 2, ProfitPerMinute = 3 };
// ProfitPerMinute has its row too, so the table covers the whole enumeration.
inline constexpr engine::EnumEntry<eTextEvent> eTextEventNames[] = {
    {eTextEvent::Gold, "Gold"},
    {eTextEvent::Heart, "Heart"},
    {eTextEvent::Gem, "Gem"},
    {eTextEvent::ProfitPerMinute, "ProfitPerMinute"},
};
constexpr std::span<const engine::EnumEntry<eTextEvent>> enumEntries(eTextEvent) {
  return eTextEventNames;
}

// Screens, panels and list items.
enum class eUIEvent {
  // The values run from 0 to 17 without gaps and the table below keeps the same order, so here a
  // row's position equals its value.
  RefreshSlotPanel = 0,
  RefreshGoldCostButton = 1,
  RefreshHeartCostButton = 2,
  SelectManagerCard = 3,
  ShowCatalogManagerGroup = 4,
  ShowStallWindowTabContent = 5,
  RefreshManagerCard = 6,
  SetActiveManagerCardOutline = 7,
  RefreshQuickUpgradeButton = 8,
  RefreshProfitPerMinute = 9,
  RefreshLinearQuest = 10,
  RefreshFishStorage = 11,
  RefreshNotifyMark = 12,
  RefreshCollectHeart = 13,
  SetActiveAdGoldRewardIcon = 14,
  SetLookAroundWindowState = 15,
  RefreshBoosterAnimation = 16,
  RefreshNoAds = 17,
};
inline constexpr engine::EnumEntry<eUIEvent> eUIEventNames[] = {
    {eUIEvent::RefreshSlotPanel, "RefreshSlotPanel"},
    {eUIEvent::RefreshGoldCostButton, "RefreshGoldCostButton"},
    {eUIEvent::RefreshHeartCostButton, "RefreshHeartCostButton"},
    {eUIEvent::SelectManagerCard, "SelectManagerCard"},
    {eUIEvent::ShowCatalogManagerGroup, "ShowCatalogManagerGroup"},
    {eUIEvent::ShowStallWindowTabContent, "ShowStallWindowTabContent"},
    {eUIEvent::RefreshManagerCard, "RefreshManagerCard"},
    {eUIEvent::SetActiveManagerCardOutline, "SetActiveManagerCardOutline"},
    {eUIEvent::RefreshQuickUpgradeButton, "RefreshQuickUpgradeButton"},
    {eUIEvent::RefreshProfitPerMinute, "RefreshProfitPerMinute"},
    {eUIEvent::RefreshLinearQuest, "RefreshLinearQuest"},
    {eUIEvent::RefreshFishStorage, "RefreshFishStorage"},
    {eUIEvent::RefreshNotifyMark, "RefreshNotifyMark"},
    {eUIEvent::RefreshCollectHeart, "RefreshCollectHeart"},
    {eUIEvent::SetActiveAdGoldRewardIcon, "SetActiveAdGoldRewardIcon"},
    {eUIEvent::SetLookAroundWindowState, "SetLookAroundWindowState"},
    {eUIEvent::RefreshBoosterAnimation, "RefreshBoosterAnimation"},
    {eUIEvent::RefreshNoAds, "RefreshNoAds"},
};
constexpr std::span<const engine::EnumEntry<eUIEvent>> enumEntries(eUIEvent) {
  return eUIEventNames;
}

// Kinds of notify marks; All reaches every mark.
enum class eUINotifyMarkEvent {
  // None is zero, so a value-initialized variable of this type holds None and not a real kind.
  None = 0,
  LinearQuest = 1,
  Shop = 2,
  Prestige = 3,
  Manager = 4,
  Deco = 5,
  Stall = 6,
  FishingSpot = 7,
  Dock = 8,
  Booster = 9,
  // The largest 32-bit signed integer, 2^31 - 1, which still fits the enumeration's int. It lies
  // far above the kinds numbered 1 to 9, so new kinds can follow Booster without reaching it. It
  // is a single value and not a bit mask: testing it with a bitwise and would not pick out kinds.
  All = 2147483647,
};
// Position and value part at the last row: All stands at position 10 but has the value 2147483647.
// Look a name up by comparing values, not by using the value as an index.
inline constexpr engine::EnumEntry<eUINotifyMarkEvent> eUINotifyMarkEventNames[] = {
    {eUINotifyMarkEvent::None, "None"},
    {eUINotifyMarkEvent::LinearQuest, "LinearQuest"},
    {eUINotifyMarkEvent::Shop, "Shop"},
    {eUINotifyMarkEvent::Prestige, "Prestige"},
    {eUINotifyMarkEvent::Manager, "Manager"},
    {eUINotifyMarkEvent::Deco, "Deco"},
    {eUINotifyMarkEvent::Stall, "Stall"},
    {eUINotifyMarkEvent::FishingSpot, "FishingSpot"},
    {eUINotifyMarkEvent::Dock, "Dock"},
    {eUINotifyMarkEvent::Booster, "Booster"},
    {eUINotifyMarkEvent::All, "All"},
};
constexpr std::span<const engine::EnumEntry<eUINotifyMarkEvent>> enumEntries(
    eUINotifyMarkEvent) {
  return eUINotifyMarkEventNames;
}
