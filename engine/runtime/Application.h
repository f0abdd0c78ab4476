#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/EnumNames.h"

namespace engine {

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
  // Whether the app runs inside a developer's editor; never here unless set.
  static bool isEditor();
  static void setEditor(bool isEditor);
  static NetworkReachability internetReachability();  // reachable by local network unless set
  static void setInternetReachability(NetworkReachability reachability);
  static int targetFrameRate();  // -1: the platform's default
  static void setTargetFrameRate(int framesPerSecond);

  // Records the address; nothing is run. The addresses opened so far, oldest first.
  static void openURL(std::string url);
  static const std::vector<std::string>& openedUrls();

  // A debug break: asks a developer's player to pause here. There is no developer player,
  // so the request is only counted and the frame loop goes on.
  static void requestBreak();
  static int breakRequestCount();

  // Asks the app to end; the app's loop ends after the current frame.
  static void quit();
  static bool isQuitRequested();

  // The app went to the background (true) or came back; sends onApplicationPause to the
  // enabled behaviours when the state changes, then runs the pause hooks.
  static void setPaused(bool paused);
  // Work of a lower-level system run on each change of the paused state, after the
  // behaviours have heard of it (the preferences are written on going to the background).
  // Hooks stay for the life of the process.
  static void addPauseHook(std::function<void(bool paused)> hook);
  static bool isPaused();
  static void setFocused(bool focused);
  static bool isFocused();

  // Back to the defaults above (tests).
  static void reset();
};

}  // namespace engine
