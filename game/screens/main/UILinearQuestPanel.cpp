/*
 * Shows the current field's linear quest and handles taps on it. refresh takes a snapshot of the
 * quest into m_questData and draws from it; the event handler and the info button then work from
 * that snapshot, not from the records. A tap goes to claim when the snapshot says the reward is
 * ready, and to lead otherwise. claim changes the records, moves the line on and refreshes, so the
 * next tap sees the next quest.
 */
#include "game/screens/main/UILinearQuestPanel.h"

#include <string>

#include "engine/audio/AudioMiddleware.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/maths/BigIntHelper.h"
#include "game/data/events/EventKeys.h"
#include "game/data/events/RecordEvents.h"
#include "game/data/events/UIEventArgs.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/field/CorePlayDB.h"
#include "game/data/records/player/LinearQuestDB.h"
#include "game/data/records/player/UserDB.h"
#include "game/data/rules/QuestHelper.h"
#include "game/data/services/GameResourceManager.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/StallTable.h"
#include "game/data/text/StringHelper.h"
#include "game/screens/main/FieldCameraHelper.h"
#include "game/screens/content/UIFishingSpotWindowCreateData.h"
#include "game/screens/content/UIStallWindowCreateData.h"
#include "game/screens/manager/WindowHelper.h"
#include "game/screens/messages/UIToastWindowCreateData.h"

namespace {

using Listener = Tamlib::Events::EventManager::Listener;

// Gives the record itself, not a copy, so that claim can move the line on; null when either record
// set is absent.
LinearQuestData* currentLine() {
  const CorePlayDB* play = DBHelper::get<CorePlayDB>();
  const LinearQuestDB* quests = DBHelper::get<LinearQuestDB>();
  return play && quests ? quests->getData(play->playFieldId) : nullptr;
}

CorePlayData* playData() {
  const CorePlayDB* play = DBHelper::get<CorePlayDB>();
  return play ? play->getPlayData() : nullptr;
}

void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* target = object.get()) target->setActive(active);
}

void setText(const engine::Ref<engine::Text>& label, std::string text) {
  if (engine::Text* target = label.get()) target->setText(std::move(text));
}

// The stall whose delivery has that id; 0 when none has.
int stallOfDelivery(int deliveryId) {
  const auto* stalls = GameTableManager::instance()->getTable<StallTable>(eTable::Stall);
  if (!stalls) return 0;
  // Stalls refer to deliveries and not the other way round, so the rows are searched: if stall 4's
  // row holds delivery 7, asking for 7 gives 4. With several matches the first one met wins.
  for (const auto& [id, row] : stalls->rows()) {
    if (row && static_cast<const StallRow&>(*row).deliveryId() == deliveryId) return id;
  }
  return 0;
}

// Flies to the stall's sign and opens its window, with the stall's own delivery, on arrival.
void flyToStallWindow(int stallId) {
  // Captures the id alone; the stall's row is looked up on arrival, so nothing points into the
  // table during the flight.
  FieldCameraHelper::flyToStall(stallId, [stallId] {
    const StallRow* stall = GameTableManager::instance()->getRow<StallRow>(eTable::Stall, stallId);
    UIStallWindowCreateData data;
    data.stallId = stallId;
    data.deliveryId = stall ? stall->deliveryId() : 0;
    WindowHelper::openStallWindow(data);
  });
}

}  // namespace

void UILinearQuestPanel::setLayout(const Layout& layout) {
  m_btnShowQuest = layout.showQuest;
  m_btnQuestInfo = layout.questInfo;
  m_textTitle = layout.title;
  m_textDesc = layout.desc;
  m_textProgress = layout.progress;
  m_textReward = layout.reward;
  m_rewardIcon = layout.rewardIcon;
  m_objCompleteIcon = layout.completeIcon;
  m_objCompleteBg = layout.completeBg;
  m_imgProgress = layout.progressFill;
}

void UILinearQuestPanel::initialize() {
  UIPanel::initialize();
  Tamlib::Events::EventManager::AddListener(eUIEvent::RefreshLinearQuest,
                                            Listener(this, &UILinearQuestPanel::onRefreshLinearQuestEvent));
  refresh();
}

void UILinearQuestPanel::refresh() {
  const LinearQuestData* line = currentLine();
  // Only a line that exists and has ended hides the bar; a missing line goes on to the drawing
  // below. Returning here leaves m_questData as it was, so if the line had already ended at the
  // first refresh there is no quest, and the event handler and the info button do nothing.
  if (line && line->isEnd) {
    gameObject()->setActive(false);
    return;
  }
  // Needed on each pass, since an earlier refresh may have hidden the bar at the end of another
  // field's line.
  gameObject()->setActive(true);
  m_questData = QuestHelper::getCurrentQuestData();
  const QuestData& quest = *m_questData;
  setText(m_textTitle, quest.title);
  setText(m_textDesc, quest.desc);
  setText(m_textProgress, quest.progress);
  if (engine::Image* fill = m_imgProgress.get()) fill->setFillAmount(quest.progressRate);
  std::string_view sprite;
  std::string reward;
  switch (quest.rewardType) {
    // Gold and hearts use the short unit text, while gems and other kinds show their plain number.
    case eReward::Gold:
      sprite = eSprite::Gold;
      reward = BigIntHelper::valueToUnit(quest.rewardValue);
      break;
    case eReward::Heart:
      sprite = eSprite::Heart;
      reward = BigIntHelper::valueToUnit(quest.rewardValue);
      break;
    case eReward::Gem:
      sprite = eSprite::Gem;
      reward = engine::toString(quest.rewardValue);
      break;
    default:
      reward = engine::toString(quest.rewardValue);
      break;
  }
  if (engine::Image* icon = m_rewardIcon.get()) {
    // Another reward kind left the sprite name empty; setting null then clears the icon, which
    // would otherwise still show the previous quest's reward.
    icon->setSprite(sprite.empty() ? nullptr : GameResourceManager::instance()->getSprite(std::string(sprite)));
  }
  setText(m_textReward, std::move(reward));
  setActive(m_objCompleteIcon, quest.canReward);
  setActive(m_objCompleteBg, quest.canReward);
}

void UILinearQuestPanel::onRefreshLinearQuestEvent(Tamlib::Events::BaseEventArgs* args) {
  auto* quest = dynamic_cast<UIRefreshLinearQuestEvent*>(args);
  if (!quest || !m_questData) return;
  // Progress of other quest types cannot change what the bar shows, so it is skipped;
  // PrestigeOpenBytype gets through whatever the current type is.
  if (quest->questType() == eQuestType::PrestigeOpenBytype || quest->questType() == m_questData->questType) refresh();
}

void UILinearQuestPanel::onShowQuestInfo() {
  // Flips the button's own active flag, so the toggle does not depend on whether its parents are
  // active.
  if (engine::Button* info = m_btnQuestInfo.get()) info->gameObject()->setActive(!info->gameObject()->activeSelf());
  engine::AudioMiddleware::playSound(eSound::Se_BtnMain);
}

void UILinearQuestPanel::onClickQuestInfo() {
  if (!m_questData) return;
  // Relies on the snapshot of the last refresh: a quest completed since then still leads until a
  // refresh event updates it.
  if (m_questData->canReward) {
    claim();
    return;
  }
  lead(*m_questData);
  engine::AudioMiddleware::playSound(eSound::Se_BtnSub);
}

void UILinearQuestPanel::claim() {
  LinearQuestData* line = currentLine();
  // The line is read again from the records, so a snapshot left over from an ended line grants
  // nothing.
  if (!line || line->isEnd) return;
  // A copy, so that the toast and the grant use the same reward even if a refresh replaces
  // m_questData while the balance changes.
  const QuestData quest = *m_questData;
  UIToastWindowCreateData toast;
  switch (quest.rewardType) {
    case eReward::Gem:
      // Gems are held as int, so the reward has to fit one; gold and hearts are passed on as big
      // integers.
      if (UserDB* user = DBHelper::get<UserDB>()) user->increaseGem(static_cast<int>(quest.rewardValue.get_si()));
      toast.desc = StringHelper::get(eString::ToastGetGem, engine::toString(quest.rewardValue));
      break;
    case eReward::Heart:
      if (CorePlayData* play = playData()) play->increaseHeart(quest.rewardValue);
      toast.desc = StringHelper::get(eString::ToastGetHeart, BigIntHelper::valueToUnit(quest.rewardValue));
      break;
    case eReward::Gold:
      if (CorePlayData* play = playData()) play->increaseGold(quest.rewardValue);
      toast.desc = StringHelper::get(eString::ToastGetGold, BigIntHelper::valueToUnit(quest.rewardValue));
      break;
    default:
      break;
  }
  // The line moves on before the snapshot is taken again. In the other order m_questData would
  // still hold the claimed quest with its reward ready, and the next tap could grant it a second
  // time.
  line->updateNextQuest();
  m_questData = QuestHelper::getCurrentQuestData();
  // Sent after the move, so that a listener reading the line finds the next quest and not the one
  // just claimed.
  RecordEvents::notifyMark(eUINotifyMarkEvent::LinearQuest);
  WindowHelper::openToastWindow(toast);
  engine::AudioMiddleware::playSound(eSound::Se_MissionComplete);
  // Draws the next quest, or hides the bar when the claimed one was the last of the line.
  refresh();
}

// The quest's argument changes meaning with its type: a fishing spot's id, a stall's id, a
// delivery's id, or unused, as for the buy quests. A new quest type needs its own case here, or a
// tap on it plays the sound and leads nowhere.
void UILinearQuestPanel::lead(const QuestData& quest) {
  const int arg = quest.questTypeArg;
  switch (quest.questType) {
    case eQuestType::FishingSpotBuyByType:
    case eQuestType::StallBuyByType:
      FieldCameraHelper::flyToDock();
      break;
    case eQuestType::FishingSpotVolumeLevelByType:
    case eQuestType::FishingSpotMoveLevelByType:
    case eQuestType::FishingSpotProcessLevelByType:
    case eQuestType::FishingSpotHireLevelByType:
      // The action holds its own copy of the id, because it runs when the flight ends, by which
      // time the quest passed in may have been replaced.
      FieldCameraHelper::flyToFishingSpot(arg, [arg] {
        UIFishingSpotWindowCreateData data;
        data.fishingSpotId = arg;
        WindowHelper::openFishingSpotWindow(data);
      });
      break;
    case eQuestType::StallPriceLevelByType:
    case eQuestType::StallProcessLevelByType:
      flyToStallWindow(arg);
      break;
    case eQuestType::DeliveryVolumeLevelByType:
    case eQuestType::DeliveryMoveLevelByType:
    case eQuestType::DeliveryProcessLevelByType:
      // These quests name a delivery; its stall is where the player upgrades it.
      flyToStallWindow(stallOfDelivery(arg));
      break;
    case eQuestType::DecoBuyByType: {
      UIGameWindowCreateData data;
      // Decorations are bought in a window, not at a place in the harbour, so this opens at once
      // without a camera flight.
      WindowHelper::openDecoWindow(data);
      break;
    }
    default:
      break;
  }
}

// Names the same key, object and method as initialize does, so that the removal matches what was
// added. Destruction and disposal both come here, since either may end the panel.
void UILinearQuestPanel::stopListening() {
  Tamlib::Events::EventManager::RemoveListener(eUIEvent::RefreshLinearQuest,
                                               Listener(this, &UILinearQuestPanel::onRefreshLinearQuestEvent));
}

void UILinearQuestPanel::onDestroy() { stopListening(); }

void UILinearQuestPanel::Dispose(bool disposing) {
  if (disposing) stopListening();
  UIPanel::Dispose(disposing);
}
