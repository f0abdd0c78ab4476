/*
 * Every refresh replaces the stored pick with a new one from UpgradeHelper and paints the widgets
 * from it, and a click acts on that stored pick rather than asking for another. Creation, the
 * refresh event and a step taken by a click all end in refresh, so it is the one place that
 * decides the look. The content's row goes through showRow, which sets the icons and answers which
 * label showLevel fills with the level. Affordability is asked twice, once for the look and once
 * more at the click.
 */
#include "game/screens/widgets/UIQuickUpgradeButton.h"

#include <string>

#include "engine/audio/AudioMiddleware.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/maths/BigIntHelper.h"
#include "game/data/events/EventKeys.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/rules/UpgradeHelper.h"
#include "game/data/services/GameResourceManager.h"
#include "game/data/settings/GameSettings.h"
#include "game/data/tables/DeliveryTable.h"
#include "game/data/tables/FishTable.h"
#include "game/data/tables/FishingSpotTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/StallTable.h"

namespace {

using Listener = Tamlib::Events::EventManager::Listener;

// A reference without an object is skipped, so a layout may leave a widget out.
void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* target = object.get()) target->setActive(active);
}

void setSprite(const engine::Ref<engine::Image>& image, const std::string& spriteName) {
  if (engine::Image* target = image.get()) target->setSprite(GameResourceManager::instance()->getSprite(spriteName));
}

// The row's fish and content icons, and whether the candidate's kind is the content's counter.
template <class Row>
bool showRow(const Tamlib::TableRow* contentRow, eUpgrade counterKind, eUpgrade kind,
             const engine::Ref<engine::Image>& fishIcon, const engine::Ref<engine::Image>& contentIcon) {
  // A null row and a row of another class both give null here. The answer is then false, so the
  // level goes to the sub-level label and both icons stay as they were.
  const auto* row = dynamic_cast<const Row*>(contentRow);
  if (!row) return false;
  // Without a fish row the fish icon keeps its last sprite, while the content icon is still set.
  if (const auto* fish = GameTableManager::instance()->getRow<FishRow>(eTable::Fish, row->fishId())) {
    setSprite(fishIcon, fish->iconName());
  }
  setSprite(contentIcon, row->iconName());
  return kind == counterKind;
}

}  // namespace

void UIQuickUpgradeButton::setLayout(const Layout& layout) {
  m_objMainLevel = layout.mainLevel;
  m_textMainLevel = layout.mainLevelText;
  m_objSubLevel = layout.subLevel;
  m_textSubLevel = layout.subLevelText;
  m_imgFishIcon = layout.fishIcon;
  m_textCost = layout.cost;
  m_imgMainContentIcon = layout.mainContentIcon;
  m_imgUpgradeContentIcon = layout.upgradeContentIcon;
  m_objUpgradeMarker = layout.upgradeMarker;
  m_objDisable = layout.disable;
  m_objMax = layout.max;
}

void UIQuickUpgradeButton::awake() {
  UIUpgradeButton::awake();
  Tamlib::Events::EventManager::AddListener(eUIEvent::RefreshQuickUpgradeButton,
                                            Listener(this, &UIQuickUpgradeButton::onRefreshQuickUpgradeButtonEvent));
  refresh();
}

void UIQuickUpgradeButton::onDestroy() {
  // The listener is built anew, so it has to name the same object and method as the one added in
  // awake.
  Tamlib::Events::EventManager::RemoveListener(eUIEvent::RefreshQuickUpgradeButton,
                                               Listener(this, &UIQuickUpgradeButton::onRefreshQuickUpgradeButtonEvent));
  UIUpgradeButton::onDestroy();
}

void UIQuickUpgradeButton::onRefreshQuickUpgradeButtonEvent(Tamlib::Events::BaseEventArgs* args) {
  (void)args;
  refresh();
}

void UIQuickUpgradeButton::refresh() {
  // With no pick the early return leaves the last cost, icons and level in place under the
  // disabled look.
  m_upgradeData = UpgradeHelper::getQuickUpgradableData();
  if (!m_upgradeData) {
    setActive(m_objDisable, true);
    setActive(m_objMax, false);
    setActive(m_objUpgradeMarker, false);
    return;
  }
  const QuickUpgradeData& data = *m_upgradeData;
  if (engine::Text* cost = m_textCost.get()) cost->setText(BigIntHelper::valueToUnit(data.cost));
  if (engine::Image* icon = m_imgUpgradeContentIcon.get()) {
    icon->setSprite(GameSettings::instance()->upgradeContentIcon().getIcon(data.upgradeType));
    // The size comes from the sprite, so this has to follow setSprite.
    icon->setNativeSize();
  }
  // The row class and the counter kind must both match the content kind. For example, a Stall pick
  // of StallProduct at level 12 puts "12" on the main label, while one of StallProcess puts it on
  // the sub-level label. Another content kind leaves the labels and both content icons alone.
  switch (data.contentType) {
    case eFieldContent::FishingSpot:
      showLevel(showRow<FishingSpotRow>(data.contentRow, eUpgrade::ShipTransport, data.upgradeType, m_imgFishIcon,
                                        m_imgMainContentIcon),
                data.level);
      break;
    case eFieldContent::Stall:
      showLevel(showRow<StallRow>(data.contentRow, eUpgrade::StallProduct, data.upgradeType, m_imgFishIcon,
                                  m_imgMainContentIcon),
                data.level);
      break;
    case eFieldContent::Delivery:
      showLevel(showRow<DeliveryRow>(data.contentRow, eUpgrade::TransporterTransport, data.upgradeType, m_imgFishIcon,
                                     m_imgMainContentIcon),
                data.level);
      break;
    default:
      break;
  }
  // A pick without a row is asked about with id 0, here and in onUpgrade alike.
  const int contentId = data.contentRow ? data.contentRow->id() : 0;
  const bool affordable = UpgradeHelper::canUpgrade(data.upgradeType, data.contentType, contentId);
  setActive(m_objDisable, !affordable);
  setActive(m_objUpgradeMarker, affordable);
  if (!affordable) setActive(m_objMax, false);
}

// Exactly one of the two level objects is active after this, and only its text is written.
void UIQuickUpgradeButton::showLevel(bool onMainLabel, int level) {
  setActive(m_objMainLevel, onMainLabel);
  setActive(m_objSubLevel, !onMainLabel);
  engine::Text* label = onMainLabel ? m_textMainLevel.get() : m_textSubLevel.get();
  if (label) label->setText(std::to_string(level));
}

void UIQuickUpgradeButton::onUpgrade() {
  engine::AudioMiddleware::playSound(eSound::Se_BtnUpgrade);
  if (m_upgradeData) {
    // The copy keeps the step's values steady through the calls below, even if a refresh replaces
    // m_upgradeData while the upgrade is being made.
    const QuickUpgradeData data = *m_upgradeData;
    const int contentId = data.contentRow ? data.contentRow->id() : 0;
    // The gold may have changed since the button was painted, so the check is made again before
    // the step is taken. The refresh afterwards offers the next pick.
    if (UpgradeHelper::canUpgrade(data.upgradeType, data.contentType, contentId)) {
      UpgradeHelper::upgrade(data.upgradeType, data.contentType, contentId);
      refresh();
    }
  }
}
