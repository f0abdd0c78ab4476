/*
 * Writes a string table entry into a label and swaps the label's font for Japanese. awake has to
 * come first, because it fills m_text, and both applyString and the rebuild callback return early
 * without a label. The text is written on enable or through set, while the font is checked on the
 * label's own rebuild notice.
 */
#include "game/screens/widgets/GameText.h"

#include "engine/assets/Assets.h"
#include "game/data/kinds/eLanguage.h"
#include "game/data/settings/GameSettings.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/text/StringHelper.h"

// Built on the first call. std::less<> lets getFont search with a string_view without making a
// std::string first.
std::map<std::string, std::shared_ptr<engine::Font>, std::less<>>& GameText::fonts() {
  static std::map<std::string, std::shared_ptr<engine::Font>, std::less<>> cache;
  return cache;
}

void GameText::awake() {
  m_text = getComponent<engine::Text>();
  if (!m_text) m_text = gameObject()->addComponent<engine::Text>();
  // onDestroy names the same object and method pair to undo this.
  m_text->registerDirtyVerticesCallback({this, &GameText::onRegisterDirtyVerticesCallback});
}

void GameText::onEnable() { applyString(); }

void GameText::onDestroy() {
  if (engine::Text* label = m_text.get()) {
    label->unregisterDirtyVerticesCallback({this, &GameText::onRegisterDirtyVerticesCallback});
  }
}

void GameText::applyString() {
  engine::Text* label = m_text.get();
  if (!label || m_stringId <= 0 || !m_useStringTableApplyer) return;
  // The id stays stored, so a later enable can still fill the label.
  if (!GameTableManager::instance()->isStringLoaded()) return;
  label->setText(StringHelper::get(m_stringId));
}

void GameText::set(int stringId) {
  m_stringId = stringId;
  applyString();
}

void GameText::onRegisterDirtyVerticesCallback() {
  engine::Text* label = m_text.get();
  if (!label || GameSettings::instance()->app().language != eLanguage::Jp) return;
  // The swap raises the notice once more; the label then has the Japanese font and stays.
  if (label->fontName() == SpoqaHanSansKR_R) label->setFont(getFont(SpoqaHanSansJP_R));
}

std::shared_ptr<engine::Font> GameText::getFont(std::string_view name) {
  auto& cache = fonts();
  if (auto found = cache.find(name); found != cache.end()) return found->second;
  std::shared_ptr<engine::Font> font = engine::Assets::load<engine::Font>("Font/" + std::string(name));
  // A failed load is not cached, so the next call tries again.
  if (!font) return m_text ? m_text->font() : nullptr;
  cache.emplace(std::string(name), font);
  return font;
}
