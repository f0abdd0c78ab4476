/*
 * Checks when a Text raises its dirty-vertices notice, and that a callback which changes the label
 * from inside the notice comes to rest. FontSwap registers itself on awake, counts the notices and
 * replaces one font. The count runs on through the whole test, so each expected number depends on
 * the steps before it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/Assets.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Swaps one font for another on every rebuild of its label, as a font fallback does.
class FontSwap : public MonoBehaviour {
 public:
  Text* label = nullptr;
  int notices = 0;
  void awake() override {
    label = getComponent<Text>();
    label->registerDirtyVerticesCallback({this, &FontSwap::onDirty});
  }
  void onDestroy() override { label->unregisterDirtyVerticesCallback({this, &FontSwap::onDirty}); }
  void onDirty() {
    ++notices;
    // The name check ends the recursion: the nested notice finds "JP" and changes nothing.
    if (label->fontName() == "KR") label->setFont(Assets::load<Font>("Font/JP"));
  }
};

TEST(TextRebuildNoticeTest, ChangesRaiseItOnceEachAndAFontSwapInsideItSettles) {
  RuntimeScope scope;
  Fonts::clear();
  Fonts::registerFont("Font/JP", std::make_shared<Font>("JP"));
  EXPECT_EQ(Assets::load<Font>("Font/Missing"), nullptr);

  GameObject* object = GameObject::create("Label");
  auto* label = object->addComponent<Text>();
  EXPECT_EQ(label->fontName(), "Arial");
  // Added after the Text, which awake looks up on the same object.
  auto* swap = object->addComponent<FontSwap>();
  label->setText("Gold");
  label->setText("Gold");
  label->setFontSize(label->fontSize());
  EXPECT_EQ(swap->notices, 1) << "a value set again changes nothing";

  label->setFont(std::make_shared<Font>("KR"));
  EXPECT_EQ(label->fontName(), "JP");
  EXPECT_EQ(swap->notices, 3) << "the swap's own change raises the notice once more, then settles";
  label->setFont(nullptr);
  EXPECT_EQ(label->fontName(), "JP");

  label->setEnabled(false);
  label->setEnabled(true);
  EXPECT_EQ(swap->notices, 4) << "enabling rebuilds";
  // onDestroy unregisters the callback, so the text change below does not call into a destroyed
  // component.
  Object::destroyImmediate(swap);
  label->setText("Gems");
  EXPECT_EQ(label->text(), "Gems");
  Fonts::clear();
}

}  // namespace
}  // namespace engine
