#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Color.h"
#include "engine/base/EnumNames.h"
#include "engine/base/OrderedMap.h"
#include "framework/core/singletons/ScriptableObjectSingleton.h"
#include "game/data/kinds/eFieldContent.h"
#include "game/data/kinds/eGrade.h"
#include "game/data/kinds/eLanguage.h"
#include "game/data/kinds/eManager.h"
#include "game/data/kinds/eUpgrade.h"

namespace engine {
class Sprite;
}

// The game's settings asset (Settings/GameSettings.json): app language and links, file
// names, server settings, the shared material, and the colours, icons and models chosen by
// content kind, manager grade, manager kind, upgrade kind and angler level. Sprites,
// materials and models are stored by name.
class GameSettings : public ScriptableObjectSingleton<GameSettings> {
 public:
  static constexpr std::string_view assetTypeName = "GameSettings";

  struct App {
    eLanguage language = eLanguage::En;
    std::string privacyUrl = "https://www.example.com/harbour/privacy";
    std::string facebookUrl = "https://www.example.com/harbour";

    // The device language, replaced by the "Language" preference when that holds a
    // language the game can show; a preference that does not is replaced. Needs the
    // game's Language table (see chooseAppLanguage, which the String table's load runs).
    void setLanguage();
    // Sets the app language and stores it in the "Language" preference.
    void setLanguage(eLanguage value);

    template <class Visitor>
    void describe(Visitor& v) {
      v("language", language);
      v("privacyUrl", privacyUrl);
      v("facebookUrl", facebookUrl);
    }
  };

  struct File {
    std::string saveFileName = "HarbourData_001";
    std::string autoSaveFileName = "HarbourAutoData_001";
    std::string savePlayedTimeFileName = "HarbourPlayedTime_001";
    std::string screenShotFileName = "Harbour_Screenshot.png";

    // The persistent data folder, "/" and `screenShotFileName`.
    std::string getScreenShotPath() const;

    template <class Visitor>
    void describe(Visitor& v) {
      v("saveFileName", saveFileName);
      v("autoSaveFileName", autoSaveFileName);
      v("savePlayedTimeFileName", savePlayedTimeFileName);
      v("screenShotFileName", screenShotFileName);
    }
  };

  struct Msg {
    int oneTimeProcessCount = 50;

    template <class Visitor>
    void describe(Visitor& v) {
      v("oneTimeProcessCount", oneTimeProcessCount);
    }
  };

  // Settings of the client-server layer, which the game does not use.
  struct RealServer {
    enum class eType { Development = 0, Staging = 1, Production = 2 };

    struct Url {
      std::string development;
      std::string staging;
      std::string production;

      template <class Visitor>
      void describe(Visitor& v) {
        v("development", development);
        v("staging", staging);
        v("production", production);
      }
    };

    // Key material: set only in the asset, never logged.
    struct Crypt {
      bool enable = false;
      std::string iv;
      std::string key;

      template <class Visitor>
      void describe(Visitor& v) {
        v("enable", enable);
        v("iv", iv);
        v("key", key);
      }
    };

    eType type = eType::Development;
    Url url;
    Crypt crypt;

    // The production address; in debug mode the address of `type`.
    const std::string& getUrl() const;

    template <class Visitor>
    void describe(Visitor& v) {
      v("type", type);
      v("url", url);
      v("crypt", crypt);
    }
  };

  struct Materials {
    std::string shadowMeshMateral;  // material name, spelled as stored

    template <class Visitor>
    void describe(Visitor& v) {
      v("shadowMeshMateral", shadowMeshMateral);
    }
  };

  struct FieldEquipIconColor {
    engine::Color noneColor;
    engine::Color stallColor;
    engine::Color deliveryColor;
    engine::Color fishingSpotColor;

    // None, FishingSpot, Stall and Delivery; other kinds throw ArgumentOutOfRangeError.
    const engine::Color& getColor(eFieldContent content) const;

    template <class Visitor>
    void describe(Visitor& v) {
      v("noneColor", noneColor);
      v("stallColor", stallColor);
      v("deliveryColor", deliveryColor);
      v("fishingSpotColor", fishingSpotColor);
    }
  };

  struct ManagerGradeTextColor {
    engine::Color commonColor;
    engine::Color uncommonColor;
    engine::Color rareColor;
    engine::Color legendaryColor;

    const engine::Color& getColor(eGrade grade) const;

    template <class Visitor>
    void describe(Visitor& v) {
      v("commonColor", commonColor);
      v("uncommonColor", uncommonColor);
      v("rareColor", rareColor);
      v("legendaryColor", legendaryColor);
    }
  };

  // Sprite names by manager grade: the grade icon, or the card's base picture.
  struct ManagerGradeSprites {
    std::string common;
    std::string uncommon;
    std::string rare;
    std::string legendary;

    const std::string& spriteName(eGrade grade) const;

    template <class Visitor>
    void describe(Visitor& v) {
      v("common", common);
      v("uncommon", uncommon);
      v("rare", rare);
      v("legendary", legendary);
    }
  };

  // The sprites themselves come from the game's resource manager by the stored name; a name
  // it cannot find gives none.
  struct ManagerGradeIcon : ManagerGradeSprites {
    std::shared_ptr<engine::Sprite> getIcon(eGrade grade) const;
  };
  struct ManagerGradeBg : ManagerGradeSprites {
    std::shared_ptr<engine::Sprite> getBg(eGrade grade) const;
  };

  struct ManagerTypeTextColor {
    engine::Color stallColor;
    engine::Color deliveryColor;
    engine::Color fishingSpotColor;

    const engine::Color& getColor(eManager type) const;

    template <class Visitor>
    void describe(Visitor& v) {
      v("stallColor", stallColor);
      v("deliveryColor", deliveryColor);
      v("fishingSpotColor", fishingSpotColor);
    }
  };

  struct UpgradeContentIcon {
    std::string stallProduct;
    std::string stallProcess;
    std::string transporterTransport;
    std::string transporterMove;
    std::string transportertProcess;  // spelled as stored
    std::string shipTransport;
    std::string shipMove;
    std::string shipProcess;
    std::string shipHire;

    // StallProduct to ShipHire; None and DecoAmount throw ArgumentOutOfRangeError.
    const std::string& spriteName(eUpgrade type) const;
    // The sprite of that name from the game's resource manager; throws as spriteName does.
    std::shared_ptr<engine::Sprite> getIcon(eUpgrade type) const;

    template <class Visitor>
    void describe(Visitor& v) {
      v("stallProduct", stallProduct);
      v("stallProcess", stallProcess);
      v("transporterTransport", transporterTransport);
      v("transporterMove", transporterMove);
      v("transportertProcess", transportertProcess);
      v("shipTransport", shipTransport);
      v("shipMove", shipMove);
      v("shipProcess", shipProcess);
      v("shipHire", shipHire);
    }
  };

  // The angler model template of each hire level, by resource path; the file name of the
  // path is the name of the model object and of its pool.
  struct AnglerModel {
    engine::OrderedMap<int, std::string> models;

    // The pool name of the model of levels 1 to 3 (std::out_of_range when the asset lacks
    // it); none for other levels.
    std::optional<std::string> getModelName(int level) const;

    template <class Visitor>
    void describe(Visitor& v) {
      v("models", models);
    }
  };

  GameSettings();

  // The settings' start-up hook, run before the String table loads. The app language is not
  // chosen here: which languages can be shown is known only once the Language table is in.
  void initialize();

  App& app() { return m_app; }
  const App& app() const { return m_app; }
  const File& file() const { return m_file; }
  const Msg& msg() const { return m_msg; }
  const RealServer& realServer() const { return m_realServer; }
  const Materials& materials() const { return m_materials; }
  const FieldEquipIconColor& fieldEquipIconColor() const { return m_equipIconColor; }
  const ManagerGradeTextColor& managerGradeTextColor() const { return m_managerGradeTextColor; }
  const ManagerGradeIcon& managerGradeIcon() const { return m_managerGradeIcon; }
  const ManagerGradeBg& managerGradeBg() const { return m_managerGradeBg; }
  const ManagerTypeTextColor& managerTypeTextColor() const { return m_managerTypeTextColor; }
  const UpgradeContentIcon& upgradeContentIcon() const { return m_upgradeContentIcon; }
  const AnglerModel& anglerModel() const { return m_anglerModel; }

  template <class Visitor>
  void describe(Visitor& v) {
    v("m_app", m_app);
    v("m_file", m_file);
    v("m_msg", m_msg);
    v("m_realServer", m_realServer);
    v("m_materials", m_materials);
    v("m_equipIconColor", m_equipIconColor);
    v("m_managerGradeTextColor", m_managerGradeTextColor);
    v("m_managerGradeIcon", m_managerGradeIcon);
    v("m_managerGradeBg", m_managerGradeBg);
    v("m_managerTypeTextColor", m_managerTypeTextColor);
    v("m_upgradeContentIcon", m_upgradeContentIcon);
    v("m_anglerModel", m_anglerModel);
  }

 private:
  App m_app;
  File m_file;
  Msg m_msg;
  RealServer m_realServer;
  Materials m_materials;
  FieldEquipIconColor m_equipIconColor;
  ManagerGradeTextColor m_managerGradeTextColor;
  ManagerGradeIcon m_managerGradeIcon;
  ManagerGradeBg m_managerGradeBg;
  ManagerTypeTextColor m_managerTypeTextColor;
  UpgradeContentIcon m_upgradeContentIcon;
  AnglerModel m_anglerModel;
};

inline constexpr engine::EnumEntry<GameSettings::RealServer::eType> realServerTypeNames[] = {
    {GameSettings::RealServer::eType::Development, "Development"},
    {GameSettings::RealServer::eType::Staging, "Staging"},
    {GameSettings::RealServer::eType::Production, "Production"},
};
constexpr std::span<const engine::EnumEntry<GameSettings::RealServer::eType>> enumEntries(
    GameSettings::RealServer::eType) {
  return realServerTypeNames;
}

// The preference key under which the player's language choice survives restarts.
inline constexpr std::string_view languagePreferenceKey = "Language";
