#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/EnumNames.h"

namespace engine {

enum class SystemLanguage {
  Afrikaans = 0, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
  English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic,
  Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese,
  Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish,
  Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Unknown, Hindi
};
inline constexpr EnumEntry<SystemLanguage> SystemLanguageNames[] = {
    {SystemLanguage::Afrikaans, "Afrikaans"}, {SystemLanguage::Arabic, "Arabic"},
    {SystemLanguage::Basque, "Basque"}, {SystemLanguage::Belarusian, "Belarusian"},
    {SystemLanguage::Bulgarian, "Bulgarian"}, {SystemLanguage::Catalan, "Catalan"},
    {SystemLanguage::Chinese, "Chinese"}, {SystemLanguage::Czech, "Czech"},
    {SystemLanguage::Danish, "Danish"}, {SystemLanguage::Dutch, "Dutch"},
    {SystemLanguage::English, "English"}, {SystemLanguage::Estonian, "Estonian"},
    {SystemLanguage::Faroese, "Faroese"}, {SystemLanguage::Finnish, "Finnish"},
    {SystemLanguage::French, "French"}, {SystemLanguage::German, "German"},
    {SystemLanguage::Greek, "Greek"}, {SystemLanguage::Hebrew, "Hebrew"},
    {SystemLanguage::Hungarian, "Hungarian"}, {SystemLanguage::Icelandic, "Icelandic"},
    {SystemLanguage::Indonesian, "Indonesian"}, {SystemLanguage::Italian, "Italian"},
    {SystemLanguage::Japanese, "Japanese"}, {SystemLanguage::Korean, "Korean"},
    {SystemLanguage::Latvian, "Latvian"}, {SystemLanguage::Lithuanian, "Lithuanian"},
    {SystemLanguage::Norwegian, "Norwegian"}, {SystemLanguage::Polish, "Polish"},
    {SystemLanguage::Portuguese, "Portuguese"}, {SystemLanguage::Romanian, "Romanian"},
    {SystemLanguage::Russian, "Russian"}, {SystemLanguage::SerboCroatian, "SerboCroatian"},
    {SystemLanguage::Slovak, "Slovak"}, {SystemLanguage::Slovenian, "Slovenian"},
    {SystemLanguage::Spanish, "Spanish"}, {SystemLanguage::Swedish, "Swedish"},
    {SystemLanguage::Thai, "Thai"}, {SystemLanguage::Turkish, "Turkish"},
    {SystemLanguage::Ukrainian, "Ukrainian"}, {SystemLanguage::Vietnamese, "Vietnamese"},
    {SystemLanguage::ChineseSimplified, "ChineseSimplified"},
    {SystemLanguage::ChineseTraditional, "ChineseTraditional"}, {SystemLanguage::Unknown, "Unknown"},
    {SystemLanguage::Hindi, "Hindi"}};
constexpr std::span<const EnumEntry<SystemLanguage>> enumEntries(SystemLanguage) { return SystemLanguageNames; }

enum class NetworkReachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };
inline constexpr EnumEntry<NetworkReachability> NetworkReachabilityNames[] = {
    {NetworkReachability::NotReachable, "NotReachable"},
    {NetworkReachability::ReachableViaCarrierDataNetwork, "ReachableViaCarrierDataNetwork"},
    {NetworkReachability::ReachableViaLocalAreaNetwork, "ReachableViaLocalAreaNetwork"}};
constexpr std::span<const EnumEntry<NetworkReachability>> enumEntries(NetworkReachability) {
  return NetworkReachabilityNames;
}

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer };

// The running app as the engine sees it. Everything is settable, so that the app's start-up
// (and tests) can say what device it runs on.
class Application {
 public:
  // The data folder the app's start-up resolved (the assets layer owns the rule).
  static const std::string& persistentDataPath();
  static void setPersistentDataPath(std::string path);
  static const std::string& version();  // "1.0.0" unless set
  static void setVersion(std::string version);
  static const std::string& identifier();  // "com.harbour.game" unless set
  static void setIdentifier(std::string identifier);
  static const std::string& productName();
  static void setProductName(std::string name);
  static RuntimePlatform platform();
  static void setPlatform(RuntimePlatform platform);
  static bool isMobilePlatform() { return platform() != RuntimePlatform::LinuxPlayer; }
  static SystemLanguage systemLanguage();  // English unless set
  static void setSystemLanguage(SystemLanguage language);
  static NetworkReachability internetReachability();  // reachable by local network unless set
  static void setInternetReachability(NetworkReachability reachability);
  static int targetFrameRate();  // -1: the platform's default
  static void setTargetFrameRate(int framesPerSecond);

  // Records the address; nothing is run. The addresses opened so far, oldest first.
  static void openURL(std::string url);
  static const std::vector<std::string>& openedUrls();

  // Asks the app to end; the app's loop ends after the current frame.
  static void quit();
  static bool isQuitRequested();

  // The app went to the background (true) or came back; sends onApplicationPause to the
  // enabled behaviours when the state changes.
  static void setPaused(bool paused);
  static bool isPaused();
  static void setFocused(bool focused);
  static bool isFocused();

  // Back to the defaults above (tests).
  static void reset();
};

}  // namespace engine
