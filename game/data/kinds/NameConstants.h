#pragma once

#include <string_view>

// Names of things kept outside the code: scenes, canvas tags, sprites, object pools,
// animator states and triggers, loading screens, the music play list and sound groups. Each
// text must equal the name that the scenes and resources carry, letter for letter.

struct eScene {
  static constexpr std::string_view Start = "Start";
  static constexpr std::string_view Init = "Init";
  static constexpr std::string_view Play = "Play";
  static constexpr std::string_view Cartoon = "Cartoon";
  static constexpr std::string_view LoadData = "LoadData";
};

// Tags of the four canvases of the game's interface.
struct eTag {
  static constexpr std::string_view RootCanvas = "RootCanvas";
  static constexpr std::string_view MessageBoxCanvas = "MessageBoxCanvas";
  static constexpr std::string_view TutorialCanvas = "TutorialCanvas";
  static constexpr std::string_view ScreenBlock = "ScreenBlock";
};

// Physics layers; the game names none.
struct eLayer {};

// Currency icons looked up by the resource manager's sprite search.
struct eSprite {
  static constexpr std::string_view Gold = "icon_gold";
  static constexpr std::string_view Heart = "Icon_MHeart";
  static constexpr std::string_view HeartBig = "Icon_Heart";
  static constexpr std::string_view Gem = "Icon_MGem";
  static constexpr std::string_view GemMany = "Shop_Gem04";
  static constexpr std::string_view GemBig = "Icon_BigGem";
};

// Object pools of field overlays, text effects and list items; a pool is registered under
// the file name of its template's resource path.
struct ePool {
  static constexpr std::string_view UIFieldProcess = "UIFieldProcess";
  static constexpr std::string_view UIFieldDock = "UIFieldDock";
  static constexpr std::string_view UIFieldFishingSpot = "UIFieldFishingSpot";
  static constexpr std::string_view UIFieldDelivery = "UIFieldDelivery";
  static constexpr std::string_view UIFieldStall = "UIFieldStall";
  static constexpr std::string_view UIFieldHeart = "UIFieldHeart";
  static constexpr std::string_view UIGoldTextEffect = "UIGoldTextEffect";
  static constexpr std::string_view UIHeartTextEffect = "UIHeartTextEffect";
  static constexpr std::string_view UILevelUpTextEffect = "UILevelUpTextEffect";
  static constexpr std::string_view UIFieldEmojiHappy = "UIFieldEmojiHappy";
  static constexpr std::string_view UIFieldEmojiWait = "UIFieldEmojiWait";
  static constexpr std::string_view UIFieldEmojiAngry = "UIFieldEmojiAngry";
  static constexpr std::string_view UIFieldEmojiUpset = "UIFieldEmojiUpset";
  static constexpr std::string_view UIFieldBuild = "UIFieldBuild";
  static constexpr std::string_view UIFieldBuildComplete = "UIFieldBuildComplete";
  static constexpr std::string_view UIFieldAdCustomer = "UIFieldAdCustomer";
  static constexpr std::string_view UIFieldViewPoint = "UIFieldViewPoint";
  static constexpr std::string_view UIManagerLayoutGroupItem = "UIManagerLayoutGroupItem";
  static constexpr std::string_view UIAttendanceItem = "UIAttendanceItem";
  static constexpr std::string_view UIAttendanceBigItem = "UIAttendanceBigItem";
  static constexpr std::string_view UIAttendanceCardItem = "UIAttendanceCardItem";
  static constexpr std::string_view UIAttendanceBigCardItem = "UIAttendanceBigCardItem";
  static constexpr std::string_view UIPointerEffect = "UIPointerEffect";
  static constexpr std::string_view UIPointerEffectLoop = "UIPointerEffectLoop";
};

// Animator states of the angler model.
struct eCatAni {
  static constexpr std::string_view FishingIdle = "Fishing_Idle";
  static constexpr std::string_view FishingThrow = "Fishing_Throw";
  static constexpr std::string_view FishingFighting = "Fishing_Fighting";
  static constexpr std::string_view FishingHookUp = "Fishing_Landing";
};

// Animator state of the manager box.
struct eBoxAni {
  static constexpr std::string_view Open = "Open";
};

struct eAniTrigger {
  static constexpr std::string_view Throw = "Throw";
  static constexpr std::string_view Fighting = "Fighting";
  static constexpr std::string_view HookUp = "HookUp";
  static constexpr std::string_view Open = "Open";
};

// Loading screens: the logo screen of start-up, the data reload screen, and the wait screen
// of a cloud save or load.
struct eUILoading {
  static constexpr std::string_view UILoadingLogo = "UILoadingLogo";
  static constexpr std::string_view UILoadingScene = "UILoadingScene";
  static constexpr std::string_view UILoadingWait = "UILoadingWait";
};

struct ePlayList {
  static constexpr std::string_view MainList = "MainList";
};

// Sound groups of the audio layer.
struct eSound {
  static constexpr std::string_view Se_CatMeow_01 = "fx_cat_meow_01";
  static constexpr std::string_view Se_Coin = "fx_coin_stall";
  static constexpr std::string_view Se_Env_Horn = "fx_environ_horn";
  static constexpr std::string_view Se_Env_HornBoost = "fx_environ_horn_boost";
  static constexpr std::string_view Se_Env_Seagull = "fx_environ_seagull";
  static constexpr std::string_view Se_GachaReady = "fx_gacha_ready";
  static constexpr std::string_view Se_BtnClose = "fx_ui_btn_closed";
  static constexpr std::string_view Se_BtnDeco = "fx_ui_btn_deco";
  static constexpr std::string_view Se_BtnFishing = "fx_ui_btn_fishing";
  static constexpr std::string_view Se_BtnHeart = "fx_ui_btn_heart";
  static constexpr std::string_view Se_BtnMain = "fx_ui_btn_main";
  static constexpr std::string_view Se_BtnManager = "fx_ui_btn_manager";
  static constexpr std::string_view Se_BtnPier = "fx_ui_btn_pier";
  static constexpr std::string_view Se_BtnShop = "fx_ui_btn_shop";
  static constexpr std::string_view Se_BtnStall = "fx_ui_btn_stall";
  static constexpr std::string_view Se_BtnSub = "fx_ui_btn_sub";
  static constexpr std::string_view Se_BtnUpgrade = "fx_ui_btn_upgrade";
  static constexpr std::string_view Se_Jingle_GachaOpen = "jingle_gacha_open";
  static constexpr std::string_view Se_Jingle_ObjComplete = "jingle_obj_complete";
  static constexpr std::string_view Se_Jingle_ObjStart = "jingle_obj_start";
  static constexpr std::string_view Se_Jingle_Reset = "jingle_reset";
  static constexpr std::string_view Se_Ripple = "fx_environ_ripple";
  static constexpr std::string_view Se_GachaFast = "fx_gacha_fast";
  static constexpr std::string_view Se_GachaOpen = "fx_gacha_open";
  static constexpr std::string_view Se_ObjStart = "fx_obj_start";
  static constexpr std::string_view Se_Jingle_DecoComplete = "jingle_deco_complete";
  static constexpr std::string_view Se_Jingle_FishingComplete = "jingle_fishing_complete";
  static constexpr std::string_view Se_Jingle_StallComplete = "jingle_stall_complete";
  static constexpr std::string_view Se_MissionComplete = "fx_mission_complete";
};
