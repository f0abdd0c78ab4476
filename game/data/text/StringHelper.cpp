/*
 * Finds a text by crossing a String row, chosen by id, with a column, chosen by language, and can
 * fill its placeholders. The look-ups all end in `get(int, eLanguage)`, which reports a failure
 * and returns empty text. Filling is a separate step in `formatText`, which falls back to the raw
 * text. The rich-text helpers use no table and only wrap their input in tags.
 */
#include "game/data/text/StringHelper.h"

#include <cmath>
#include <set>

#include "engine/base/Log.h"
#include "game/data/settings/GameSettings.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/LanguageTable.h"
#include "game/data/tables/StringTable.h"

namespace {

// May give null, when the table is absent or when neither the language nor En has a row; the
// caller has to check.
const LanguageRow* languageRow(eLanguage language) {
  auto* table = GameTableManager::instance()->getTable<LanguageTable>(eTable::Language);
  if (table == nullptr) return nullptr;
  if (const LanguageRow* row = table->getRow(language)) return row;
  return table->getRow(eLanguage::En);
}

// The engine's 8-bit channel of a colour: clamped to 0..1, times 255, rounded.
int channelByte(float value) {
  float clamped = value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
  // Halves round away from zero: 0.5 gives 127.5 and so 128.
  return static_cast<int>(std::lround(clamped * 255.0f));
}

}  // namespace

std::string StringHelper::get(int id, eLanguage language) {
  const LanguageRow* column = languageRow(language);
  const StringRow* row =
      GameTableManager::instance()->getRow<StringRow>(eTable::String, id);
  // The null tests come first because the later ones dereference both rows. The index must lie
  // inside this row's own list: with three texts, 0 to 2 pass and 3 is reported like a missing
  // row.
  if (column == nullptr || row == nullptr || column->stringIndex() < 0 ||
      static_cast<std::size_t>(column->stringIndex()) >= row->text().size()) {
    engine::Log::error("No text " + std::to_string(id) + " in " + engine::enumToString(language));
    return {};
  }
  return row->text()[static_cast<std::size_t>(column->stringIndex())];
}

std::string StringHelper::formatText(int id, std::string text, std::initializer_list<engine::FormatArg> args) {
  try {
    return engine::format(text, std::span<const engine::FormatArg>(args.begin(), args.size()));
  } catch (const engine::FormatError& error) {
    // A text is formatted wherever it is shown, often every refresh: one line per id is enough.
    static std::set<int> reported;
    // `insert` reports true only for an id not yet in the set. The set is shared by all languages,
    // so an id that fails in a second language is not logged again.
    if (reported.insert(id).second) {
      engine::Log::error("Text " + std::to_string(id) + " does not format with its arguments (" + error.what() +
                         "); it is shown as it stands");
    }
    return text;
  }
}

// The language is read on every call, so a changed setting applies from the next look-up on.
std::string StringHelper::get(int id) { return get(id, GameSettings::instance()->app().language); }

std::string StringHelper::get(eGrade grade) {
  switch (grade) {
    case eGrade::Common: return get(2101);
    case eGrade::Uncommon: return get(2102);
    case eGrade::Rare: return get(2103);
    case eGrade::Legendary: return get(2104);
    // An unlisted grade gives empty text without the error that a missing String id logs.
    default: return {};
  }
}

std::string StringHelper::getRichColorText(std::string_view hexColor, std::string_view text) {
  // The tag supplies the "#", so `hexColor` comes without one.
  return engine::format("<color=#{0}>{1}</color>", hexColor, text);
}

std::string StringHelper::getRichColorText(engine::Color color, std::string_view text) {
  static constexpr char digits[] = "0123456789ABCDEF";
  std::string hex;
  for (float channel : {color.r, color.g, color.b}) {
    int value = channelByte(channel);
    // The high four bits, then the low four: 128 gives 8 and 0, hence "80".
    hex += digits[value >> 4];
    hex += digits[value & 15];
  }
  return getRichColorText(hex, text);
}

std::string StringHelper::getRichSizeText(int size, std::string_view text) {
  return engine::format("<size={0}>{1}</size>", size, text);
}
