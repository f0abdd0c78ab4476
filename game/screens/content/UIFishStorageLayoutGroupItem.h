#pragma once

#include "engine/objects/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/events/BaseEventArgs.h"
#include "game/screens/widgets/UIGameLayoutGroupItem.h"

// One fish kind of the dock window's list: its icon, its name and the amount the dock
// holds, redrawn on every RefreshFishStorage while the item is in a list.
class UIFishStorageLayoutGroupItem : public UIGameLayoutGroupItem {
 public:
  using UIGameLayoutGroupItem::Dispose;

  // The item template at UIFishStorageLayoutGroup::ItemPath.
  static void buildTemplate(engine::GameObject& root);
  // Set by the template.
  void setItemLayout(engine::Image* icon, engine::Text* name, engine::Text* amount);

  // Takes the dock and fish ids (a UIFishStorageLayoutGroupItemCreateData), listens to
  // RefreshFishStorage and shows the fish.
  void initialize(Tamlib::UILayoutGroupItemCreateData* data) override;
  void refresh() override;
  void onRefreshFishStorageEvent(Tamlib::Events::BaseEventArgs* args);

  int fishId() const { return m_fishId; }

  void onDestroy() override;

 protected:
  // With disposing: stops listening, then the item base (back to its pool or destroyed).
  void Dispose(bool disposing) override;

 private:
  void stopListening();

  engine::Ref<engine::Image> m_imgIcon;
  engine::Ref<engine::Text> m_textName;
  engine::Ref<engine::Text> m_textAmount;
  int m_dockId = 0;
  int m_fishId = 0;
};
