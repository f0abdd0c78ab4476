#pragma once

// Scripts the player's tests play, in the `harbour --script` language.
namespace app_test {

// A first start played through the screen's buttons: the opening's cut scene, the dock
// window's purchases confirmed in the message window, the builds collected from their
// overlays, the quest bar's rewards, minutes of earning, the fishing spot's window opened from
// its overlay with an upgrade button held there, and a held quick-upgrade button.
inline constexpr const char* FirstPlay = R"(wait 28
tap UIFieldDock
wait 1
tap DockCreateSpotButton
wait 1
tap MsgPairConfirmButton
wait 3
fast-forward 1
tap UIFieldBuildComplete
wait 6
tap MainQuestInfoButton
wait 2
tap UIFieldDock
wait 1
tap DockCreateStallButton
wait 1
tap MsgPairConfirmButton
wait 3
fast-forward 1
tap UIFieldBuildComplete
wait 6
fast-forward 10
tap MainQuestInfoButton
wait 2
fast-forward 10
tap UIFieldFishingSpot
wait 1
hold UpgradeShipTransportButton 2
wait 1
tap FishingSpotCloseButton
wait 1
hold MainQuickUpgradeButton 3
wait 1
quit
)";

}  // namespace app_test
