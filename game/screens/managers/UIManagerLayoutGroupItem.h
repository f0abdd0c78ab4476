#pragma once

#include <string>

#include "engine/motion/Animator.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/events/BaseEventArgs.h"
#include "framework/ui/UILayoutGroupItemCreateData.h"
#include "game/screens/widgets/UIGameLayoutGroupItem.h"

// The manager card, the one picture of a manager wherever one is shown: lists, slots, the
// info window and the box openings. It keeps only the manager's id and its mode and reads
// everything it shows from the records again on each refresh, so a card of a manager the
// player does not hold shows level "1", "0/0" and an empty gauge instead of an error.
//
// The gauge is the held spare cards over the cards the next level needs; a level that needs
// none (the last level) shows a full gauge.
//
// A card listens to RefreshManagerCard (its manager redraws) and, in Select mode, to
// SetActiveManagerCardOutline (its selection frame) from initialize to Dispose(true) or its
// destruction. Its animator stays disabled until a box opening enables it.
class UIManagerLayoutGroupItem : public UIGameLayoutGroupItem {
 public:
  using UIGameLayoutGroupItem::Dispose;

  // None: a bare card; Catalog: catalogue and info use (a tap opens the info window);
  // Select: the select window (a tap selects the card).
  enum class eItemType { None = 0, Catalog = 1, Select = 2 };

  // The template of a free-standing card (pool "UIManagerLayoutGroupItem"); also builds the
  // cards that windows and panels carry in their own layout.
  static void buildTemplate(engine::GameObject& root);
  static constexpr engine::Vector2 CardSize{240.0f, 320.0f};
  // A card of the template on a new child of `parent` at that position; the name is also the
  // card button's, so it is unique among the windows.
  static UIManagerLayoutGroupItem* build(engine::GameObject& parent, std::string name, engine::Vector2 position);

  struct Layout {
    engine::Image* icon = nullptr;
    engine::Image* typeIcon = nullptr;
    engine::Text* level = nullptr;
    engine::Text* amount = nullptr;
    engine::Image* gauge = nullptr;
    engine::Image* panel = nullptr;
    engine::Image* grade = nullptr;
    engine::GameObject* equipped = nullptr;
    engine::GameObject* upgradeArrow = nullptr;
    engine::GameObject* notOpenPanel = nullptr;
    engine::GameObject* outline = nullptr;
    engine::GameObject* newMark = nullptr;
    engine::GameObject* back = nullptr;
    engine::ParticleSystem* backlightParticle = nullptr;
    engine::Animator* animator = nullptr;
  };
  // Set by the template.
  void setCardLayout(const Layout& layout);

  // Takes the card's rectangle and disables the animator.
  void awake() override;
  // A UIManagerLayoutGroupItemCreateData: stores the id and mode, listens, hides the outline
  // and the New mark, disables the animator, then refresh.
  void initialize(Tamlib::UILayoutGroupItemCreateData* data) override;
  // Select mode: Se_BtnSub and SelectManagerCard; Catalog mode: the info window; every mode
  // then Se_BtnMain.
  void onClick() override;
  void refresh() override;
  void onDestroy() override;

  void onRefreshManagerCardEvent(Tamlib::Events::BaseEventArgs* args);
  void onSetActiveManagerCardOutlineEvent(Tamlib::Events::BaseEventArgs* args);

  int managerId() const { return m_managerId; }
  eItemType itemType() const { return m_itemType; }

  // For the box opening.
  engine::GameObject* objBack() const { return m_objBack.get(); }
  engine::Animator* animator() const { return m_animator.get(); }
  engine::ParticleSystem* backlightParticle() const { return m_backlightParticle.get(); }
  engine::GameObject* objNew() const { return m_objNew.get(); }
  engine::RectTransform* rectTransform() const { return m_rectTransform.get(); }

 protected:
  // With disposing: the listeners, then the item base.
  void Dispose(bool disposing) override;

 private:
  void listen(bool add);
  void disableAnimator();

  engine::Ref<engine::Image> m_imgIcon;
  engine::Ref<engine::Image> m_imgTypeIcon;
  engine::Ref<engine::Text> m_textLevel;
  engine::Ref<engine::Text> m_textAmount;
  engine::Ref<engine::Image> m_imgGauge;
  engine::Ref<engine::Image> m_imgPanel;
  engine::Ref<engine::Image> m_imgGrade;
  engine::Ref<engine::GameObject> m_objEquipped;
  engine::Ref<engine::GameObject> m_objUpgradeArrow;
  engine::Ref<engine::GameObject> m_objNotOpenPanel;
  engine::Ref<engine::GameObject> m_objOutline;
  engine::Ref<engine::GameObject> m_objNew;
  engine::Ref<engine::GameObject> m_objBack;
  engine::Ref<engine::ParticleSystem> m_backlightParticle;
  engine::Ref<engine::Animator> m_animator;
  engine::Ref<engine::RectTransform> m_rectTransform;

  int m_managerId = 0;
  eItemType m_itemType = eItemType::None;
  bool m_listening = false;
};

// The data of one card.
class UIManagerLayoutGroupItemCreateData : public Tamlib::UILayoutGroupItemCreateData {
 public:
  int managerId = 0;
  UIManagerLayoutGroupItem::eItemType itemType = UIManagerLayoutGroupItem::eItemType::None;
};
