#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/objects/MonoBehaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"

// A label whose text comes from the String table, and which in Japanese swaps the Korean
// font of its resource for the Japanese one.
//
// Each time it is enabled (also the first time) the label shows string stringId, when that
// id is above 0, the applyer is on and the String table has loaded; otherwise the label
// keeps its text. Whenever the label is rebuilt while the app language is Japanese, a label
// in SpoqaHanSansKR_R gets SpoqaHanSansJP_R; a font that cannot be found keeps the label's
// current one.
class GameText : public engine::MonoBehaviour {
 public:
  static constexpr std::string_view SpoqaHanSansKR_R = "SpoqaHanSansKR-Regular";
  static constexpr std::string_view SpoqaHanSansJP_R = "SpoqaHanSansJP-Regular";

  engine::Text* text() const { return m_text.get(); }
  int stringId() const { return m_stringId; }
  bool useStringTableApplyer() const { return m_useStringTableApplyer; }
  // The resource's values.
  void setStringId(int stringId) { m_stringId = stringId; }
  void setUseStringTableApplyer(bool use) { m_useStringTableApplyer = use; }

  // Finds or adds the label and listens to its rebuild notice.
  void awake() override;
  void onEnable() override;
  void onDestroy() override;

  void applyString();
  // Takes the id, then applies it.
  void set(int stringId);
  void onRegisterDirtyVerticesCallback();

  // The font of that name: from the cache shared by every GameText, else the resource
  // "Font/<name>" (then cached); the label's current font when there is none.
  std::shared_ptr<engine::Font> getFont(std::string_view name);

 private:
  static std::map<std::string, std::shared_ptr<engine::Font>, std::less<>>& fonts();

  engine::Ref<engine::Text> m_text;
  bool m_useStringTableApplyer = true;
  int m_stringId = 0;
};
