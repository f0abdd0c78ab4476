#pragma once

#include <optional>

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/events/BaseEventArgs.h"
#include "framework/ui/UIPanel.h"
#include "game/data/rules/QuestData.h"

// The main window's bar of the current field's linear quest: its title, description and
// progress, the reward, and a complete look when the reward can be claimed. It hides itself
// once the field's quest line has ended. The main window initialises and disposes it.
//
// Tapping the quest (the info button) claims a reward that can be claimed: gold, hearts or
// gems are granted once (another reward kind is not granted here), the line moves to the
// next quest, the LinearQuest notify marks are refreshed, a toast tells the gain and the
// mission sound plays. A quest not reached yet leads the player to it: a buy quest flies the
// camera to the dock; a fishing-spot level quest to that spot's sign, a stall or delivery
// level quest to the sign of the stall (for a delivery quest, the stall the delivery
// serves), and the place's window (the fishing-spot window, or the stall window with the
// stall's delivery) opens when the flight ends. The other quests only play the sub-button
// sound, as every lead does.
class UILinearQuestPanel : public Tamlib::UIPanel {
 public:
  using UIPanel::Dispose;

  struct Layout {
    engine::Button* showQuest = nullptr;
    engine::Button* questInfo = nullptr;
    engine::Text* title = nullptr;
    engine::Text* desc = nullptr;
    engine::Text* progress = nullptr;
    engine::Text* reward = nullptr;
    engine::Image* rewardIcon = nullptr;
    engine::GameObject* completeIcon = nullptr;
    engine::GameObject* completeBg = nullptr;
    engine::Image* progressFill = nullptr;
  };
  // The resource's values.
  void setLayout(const Layout& layout);

  const std::optional<QuestData>& questData() const { return m_questData; }

  // Listens to RefreshLinearQuest and refreshes.
  void initialize() override;
  void refresh() override;
  // Refreshes when the event's quest type is the current quest's or PrestigeOpenBytype;
  // nothing without a current quest.
  void onRefreshLinearQuestEvent(Tamlib::Events::BaseEventArgs* args);
  // Bound to the show-quest button: shows or hides the quest info button.
  void onShowQuestInfo();
  // Bound to the quest info button: claims or leads, as above.
  void onClickQuestInfo();

  void onDestroy() override;

 protected:
  void Dispose(bool disposing) override;

 private:
  void claim();
  void lead(const QuestData& quest);
  void stopListening();

  engine::Ref<engine::Button> m_btnShowQuest;
  engine::Ref<engine::Button> m_btnQuestInfo;
  engine::Ref<engine::Text> m_textTitle;
  engine::Ref<engine::Text> m_textDesc;
  engine::Ref<engine::Text> m_textProgress;
  engine::Ref<engine::Text> m_textReward;
  engine::Ref<engine::Image> m_rewardIcon;
  engine::Ref<engine::GameObject> m_objCompleteIcon;
  engine::Ref<engine::GameObject> m_objCompleteBg;
  engine::Ref<engine::Image> m_imgProgress;
  std::optional<QuestData> m_questData;
};
