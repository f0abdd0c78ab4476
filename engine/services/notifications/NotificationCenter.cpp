/*
 * Keeps a device's notification channels, its scheduled and displayed notifications and the
 * permission answer in memory, mirrored in a JSON file in the data folder. Calls reach them
 * through state(), which loads the file on first use or when the folder has changed, and changes
 * are written back as a whole file. A notification goes from scheduled to displayed when showDue
 * is called with a time at or past its fire time, so something has to call it regularly. There is
 * no lock here: calls must not overlap on different threads.
 */
#include "engine/services/notifications/NotificationCenter.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/assets/DataFolder.h"
#include "engine/assets/Files.h"
#include "engine/base/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;
constexpr std::string_view StateFileName = "Notifications.json";

// The fields from nextId to displayed are saved in the file; loaded, file and answer exist only in
// memory. An empty permission means that the player has not been asked yet.
struct State {
  bool loaded = false;
  std::filesystem::path file;
  int nextId = 1;
  std::optional<PermissionStatus> permission;
  std::vector<NotificationChannelInfo> channels;
  std::vector<HeldNotification> scheduled;
  std::vector<HeldNotification> displayed;
  PermissionStatus answer = PermissionStatus::Allowed;
};

std::string_view permissionName(PermissionStatus status) {
  switch (status) {
    case PermissionStatus::Allowed: return "Allowed";
    case PermissionStatus::Denied: return "Denied";
    case PermissionStatus::RequestPending: break;
  }
  return "RequestPending";
}

Json toJson(const NotificationChannelInfo& channel) {
  Json json;
  json["id"] = channel.id;
  json["name"] = channel.name;
  json["description"] = channel.description;
  json["importance"] = channel.importance;
  json["canBypassDnd"] = channel.canBypassDnd;
  json["canShowBadge"] = channel.canShowBadge;
  json["enableLights"] = channel.enableLights;
  json["enableVibration"] = channel.enableVibration;
  // Null stands for no pattern, which keeps it apart from an empty one, written as []. channelFrom
  // relies on the key being present in both cases.
  json["vibrationPattern"] = channel.vibrationPattern ? Json(*channel.vibrationPattern) : Json(nullptr);
  json["lockScreenVisibility"] = channel.lockScreenVisibility;
  return json;
}

// The at() and get() calls throw on a missing key or a wrong type, and readFile catches that. A
// key added to toJson therefore makes files written earlier unreadable unless it is read here as
// optional.
NotificationChannelInfo channelFrom(const Json& json) {
  NotificationChannelInfo channel;
  channel.id = json.at("id").get<std::string>();
  channel.name = json.at("name").get<std::string>();
  channel.description = json.at("description").get<std::string>();
  channel.importance = json.at("importance").get<int>();
  channel.canBypassDnd = json.at("canBypassDnd").get<bool>();
  channel.canShowBadge = json.at("canShowBadge").get<bool>();
  channel.enableLights = json.at("enableLights").get<bool>();
  channel.enableVibration = json.at("enableVibration").get<bool>();
  if (!json.at("vibrationPattern").is_null()) {
    channel.vibrationPattern = json.at("vibrationPattern").get<std::vector<std::int64_t>>();
  }
  channel.lockScreenVisibility = json.at("lockScreenVisibility").get<int>();
  return channel;
}

Json toJson(const HeldNotification& held) {
  const LocalNotification& n = held.notification;
  Json json;
  json["id"] = held.id;
  json["channelId"] = held.channelId;
  json["title"] = n.title;
  json["text"] = n.text;
  json["fireTime"] = n.fireTime.toString();  // for people reading the file; fireTicks is read back
  json["fireTicks"] = n.fireTime.ticks();
  json["repeatTicks"] = n.repeatInterval ? Json(n.repeatInterval->ticks()) : Json(nullptr);
  json["smallIcon"] = n.smallIcon;
  json["largeIcon"] = n.largeIcon;
  json["showTimestamp"] = n.showTimestamp;
  json["showInForeground"] = n.showInForeground;
  return json;
}

HeldNotification heldFrom(const Json& json) {
  HeldNotification held;
  held.id = json.at("id").get<int>();
  held.channelId = json.at("channelId").get<std::string>();
  LocalNotification& n = held.notification;
  n.title = json.at("title").get<std::string>();
  n.text = json.at("text").get<std::string>();
  // Ticks carry no kind, so the time is always rebuilt as a local one.
  n.fireTime = DateTime(json.at("fireTicks").get<std::int64_t>(), DateTimeKind::Local);
  if (!json.at("repeatTicks").is_null()) n.repeatInterval = TimeSpan(json.at("repeatTicks").get<std::int64_t>());
  n.smallIcon = json.at("smallIcon").get<std::string>();
  n.largeIcon = json.at("largeIcon").get<std::string>();
  n.showTimestamp = json.at("showTimestamp").get<bool>();
  n.showInForeground = json.at("showInForeground").get<bool>();
  return held;
}

// Fills the state from its file; a missing file leaves the fresh state that the caller prepared.
void readFile(State& s) {
  std::optional<std::string> text = Files::readAll(s.file);
  if (!text) return;
  try {
    Json json = Json::parse(*text);
    // Read into a separate state first, so an error halfway through, say in the last held
    // notification, leaves none of the file's content behind.
    State read;
    read.nextId = json.at("nextId").get<int>();
    const Json& permission = json.at("permission");
    // Any other value, null included, leaves the permission empty, so the next request asks again.
    if (permission == "Allowed") read.permission = PermissionStatus::Allowed;
    if (permission == "Denied") read.permission = PermissionStatus::Denied;
    for (const Json& channel : json.at("channels")) read.channels.push_back(channelFrom(channel));
    for (const Json& held : json.at("scheduled")) read.scheduled.push_back(heldFrom(held));
    for (const Json& held : json.at("displayed")) read.displayed.push_back(heldFrom(held));
    s.nextId = read.nextId;
    s.permission = read.permission;
    s.channels = std::move(read.channels);
    s.scheduled = std::move(read.scheduled);
    s.displayed = std::move(read.displayed);
  } catch (const std::exception& error) {
    Log::error("NotificationCenter: " + s.file.string() + " cannot be read, the device starts without notifications: " +
               error.what());
  }
}

void writeFile(const State& s) {
  Json json;
  json["nextId"] = s.nextId;
  json["permission"] = s.permission ? Json(permissionName(*s.permission)) : Json(nullptr);
  json["channels"] = Json::array();
  for (const auto& channel : s.channels) json["channels"].push_back(toJson(channel));
  json["scheduled"] = Json::array();
  for (const auto& held : s.scheduled) json["scheduled"].push_back(toJson(held));
  json["displayed"] = Json::array();
  for (const auto& held : s.displayed) json["displayed"].push_back(toJson(held));
  // Written atomically, so a write that is cut short does not leave half a file for the next
  // start.
  Files::writeAtomically(s.file, json.dump(2));
}

// The state without loading the file, for callers that must not trigger a read; the reset hook is
// added on the first call.
State& rawState() {
  static State instance;
  static const bool hooked = (Runtime::addResetHook(&NotificationCenter::reset), true);
  (void)hooked;
  return instance;
}

// The state of the current data folder, read from its file on first use.
State& state() {
  State& s = rawState();
  std::filesystem::path file = DataFolder::file(StateFileName);
  if (!s.loaded || s.file != file) {
    // The scripted answer belongs to the process and not to the folder, so it outlives the change
    // of state.
    PermissionStatus answer = s.answer;
    s = State();
    s.answer = answer;
    s.loaded = true;
    // Set before reading, as readFile takes its path from the state.
    s.file = std::move(file);
    readFile(s);
  }
  return s;
}

void removeById(std::vector<HeldNotification>& list, int id) {
  std::erase_if(list, [id](const HeldNotification& held) { return held.id == id; });
}

}  // namespace

// The answer shows from the frame after the request: asked in frame 100, it is pending throughout
// frame 100 and known in 101. If no answer is stored by then, for instance after a reset, the
// result is Denied.
PermissionStatus PermissionRequest::status() const {
  if (Time::frameCount() <= m_frame) return PermissionStatus::RequestPending;
  std::optional<PermissionStatus> answer = state().permission;
  return answer ? *answer : PermissionStatus::Denied;
}

void NotificationCenter::registerChannel(const NotificationChannelInfo& channel) {
  State& s = state();
  auto same = std::find_if(s.channels.begin(), s.channels.end(),
                           [&channel](const NotificationChannelInfo& known) { return known.id == channel.id; });
  // A known id is overwritten in place, so ids stay unique and the channel keeps its position.
  if (same != s.channels.end()) {
    *same = channel;
  } else {
    s.channels.push_back(channel);
  }
  writeFile(s);
}

// Schedules without looking at the permission, which counts only when the notification falls due.
// An unknown channel gives -1, uses up no id and writes nothing.
int NotificationCenter::sendNotification(const LocalNotification& notification, std::string_view channelId) {
  State& s = state();
  bool known = std::any_of(s.channels.begin(), s.channels.end(),
                           [channelId](const NotificationChannelInfo& channel) { return channel.id == channelId; });
  if (!known) {
    Log::error("NotificationCenter: no channel \"" + std::string(channelId) + "\" is registered; the notification is dropped");
    return -1;
  }
  // The counter is saved with the lists, so ids go on after a restart: if 7 was the last one
  // given, the next is 8.
  int id = s.nextId++;
  s.scheduled.push_back({id, std::string(channelId), notification});
  writeFile(s);
  return id;
}

void NotificationCenter::cancelScheduledNotification(int id) {
  State& s = state();
  // Leaves a copy already displayed alone, and an unknown id removes nothing.
  removeById(s.scheduled, id);
  writeFile(s);
}

void NotificationCenter::cancelDisplayedNotification(int id) {
  State& s = state();
  // A repeating notification stays scheduled and will be displayed again at its next time.
  removeById(s.displayed, id);
  writeFile(s);
}

void NotificationCenter::cancelAllScheduledNotifications() {
  State& s = state();
  s.scheduled.clear();
  writeFile(s);
}

void NotificationCenter::cancelAllDisplayedNotifications() {
  State& s = state();
  s.displayed.clear();
  writeFile(s);
}

void NotificationCenter::cancelAllNotifications() {
  State& s = state();
  s.scheduled.clear();
  s.displayed.clear();
  writeFile(s);
}

PermissionRequest NotificationCenter::requestPermission() {
  State& s = state();
  // The player answers the dialog once; later requests get the same answer.
  if (!s.permission) {
    // Stored at once, though the returned request reports it only from the next frame;
    // hasPermission already sees it in this one.
    s.permission = s.answer;
    writeFile(s);
  }
  return PermissionRequest(Time::frameCount());
}

// False as well while the player has not been asked, since an empty optional equals no status.
bool NotificationCenter::hasPermission() { return state().permission == PermissionStatus::Allowed; }

std::vector<NotificationChannelInfo> NotificationCenter::channels() { return state().channels; }
std::vector<HeldNotification> NotificationCenter::scheduled() { return state().scheduled; }
std::vector<HeldNotification> NotificationCenter::displayed() { return state().displayed; }

// Sorts the scheduled list into entries that stay and entries that are due. A due one is displayed
// if permission is granted; then it is dropped, or moved to its next time if it repeats. Without
// permission the same happens unseen.
void NotificationCenter::showDue(DateTime now) {
  State& s = state();
  bool changed = false;
  std::vector<HeldNotification> waiting;
  for (HeldNotification& held : s.scheduled) {
    // A fire time equal to now counts as due.
    if (held.notification.fireTime > now) {
      waiting.push_back(std::move(held));
      continue;
    }
    changed = true;
    if (s.permission == PermissionStatus::Allowed) {
      // A repeating notification keeps its id, so its earlier showing is taken out first and the
      // list holds just the latest one.
      removeById(s.displayed, held.id);
      // Copied before the time moves on, so the displayed entry keeps the time it was due.
      s.displayed.push_back(held);
    }
    // An interval of zero or less counts as no repeat, which also keeps the division below from
    // dividing by zero.
    if (const auto& repeat = held.notification.repeatInterval; repeat && repeat->ticks() > 0) {
      // The next showing after now: a device that was off for a while shows it once.
      std::int64_t late = (now - held.notification.fireTime).ticks();
      // Due at 10:00, every hour, now 12:30: late is 2.5 hours, the division gives 2, steps is 3
      // and the next time is 13:00. At exactly 12:00 it is 13:00 too, so the result is later than
      // now.
      std::int64_t steps = late / repeat->ticks() + 1;
      held.notification.fireTime = held.notification.fireTime.addTicks(steps * repeat->ticks());
      waiting.push_back(std::move(held));
    }
  }
  // The loop has moved entries out of the old list, so it must be replaced even when nothing was
  // due.
  s.scheduled = std::move(waiting);
  if (changed) writeFile(s);
}

// Goes through rawState, so a test can set the answer before any file is read; a permission
// already stored stays as it is.
void NotificationCenter::setPermissionAnswer(PermissionStatus answer) { rawState().answer = answer; }

void NotificationCenter::reset() {
  State& s = rawState();
  // Clears memory only. The file stays, and as loaded is false again the next use reads it anew.
  s = State();
}

}  // namespace engine
