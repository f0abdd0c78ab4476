/*
 * Declares the settings record, whose fields reach the running game by two routes. Shadow,
 * antialias and resolution are read through their setters, so QualityManager hears of each one as
 * it arrives. The sound switches and the language are read straight into their fields and applied
 * together afterwards by onDeserializeDone.
 */
#pragma once

#include "game/data/kinds/eDB.h"
#include "game/data/records/GameDatabase.h"
#include "game/data/kinds/eLanguage.h"
#include "game/data/kinds/eResolution.h"

// The player's settings. Every setter saves; the graphics setters also apply their value,
// and since they run while the record is read, a stored record applies them at once.
class SettingDB : public GameDatabase {
 public:
  static constexpr eDB key = eDB::Setting;

  SettingDB();

  bool activeBgm() const { return m_activeBgm; }
  void setActiveBgm(bool value);
  bool activeSE() const { return m_activeSE; }
  void setActiveSE(bool value);
  bool activeShadow() const { return m_activeShadow; }
  void setActiveShadow(bool value);
  bool activeAntialias() const { return m_activeAntialias; }
  void setActiveAntialias(bool value);
  eResolution resolution() const { return m_resolution; }
  void setResolution(eResolution value);
  bool askedReview() const { return m_askedReview; }
  void setAskedReview(bool value);
  eLanguage language() const { return m_language; }
  void setLanguage(eLanguage value);

  template <class Visitor>
  void describe(Visitor& v) {
    v("activeBgm", m_activeBgm);
    v("activeSE", m_activeSE);
    // The third argument routes the stored value through the setter; without it the field would
    // change but QualityManager would not be told.
    v("activeShadow", m_activeShadow, [this](bool value) { setActiveShadow(value); });
    v("activeAntialias", m_activeAntialias, [this](bool value) { setActiveAntialias(value); });
    v("resolution", m_resolution, [this](eResolution value) { setResolution(value); });
    v("askedReview", m_askedReview);
    v("language", m_language);
    GameDatabase::describe(v);
  }

 protected:
  // Applies the language.
  void onDeserializeDone() override;

 private:
  bool m_activeBgm = true;
  bool m_activeSE = true;
  bool m_activeShadow = true;
  bool m_activeAntialias = false;
  eResolution m_resolution = eResolution::High;
  bool m_askedReview = false;
  // Has no default here because the constructor fills it from the app settings; another
  // constructor would have to set it too.
  eLanguage m_language;
};
