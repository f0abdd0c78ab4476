#pragma once

#include <cstddef>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/ResourceRequest.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Json.h"

namespace engine {

// The shipped assets, addressed by resource path: a path relative to the assets folder,
// with '/' separators and without extension, as the game writes them ("Table/StallTable").
//
// - Text assets: "Table/StallTable" is the file <assets>/Table/StallTable.json, else
//   <assets>/Table/StallTable.txt.
// - Settings assets: JSON objects headed by "$type": "<class's assetTypeName>", anywhere
//   under the assets folder (the game keeps them in Settings/). loadAll<T> reads each once
//   and keeps it for the life of the process.
//
// The assets folder is the one given by `--assets`, else the one built in
// (HARBOUR_ASSETS_DIR). Everything here runs on the main thread.
class Resources {
 public:
  static const std::filesystem::path& assetsRoot();
  // The assets folder built into the program: the repository's assets/.
  static std::filesystem::path builtInAssetsRoot();
  // Sets the assets folder (the `--assets` option, tests). Assets already handed out stay
  // valid, but later lookups read the new folder.
  static void setAssetsRoot(std::filesystem::path root);

  // The file behind a text asset's resource path; none when there is no such asset.
  static std::optional<std::filesystem::path> textAssetFile(std::string_view resourcePath);
  // Reads a text asset at once; none (logged as a warning) when it does not exist.
  static std::optional<TextAsset> loadTextAsset(std::string_view resourcePath);
  // Queues a text-asset load. Requests complete one per frame (in the frame loop's update
  // phase), in the order issued.
  static std::shared_ptr<ResourceRequest> loadTextAssetAsync(std::string_view resourcePath);

  // Completes the oldest pending request, if any; the frame loop calls it once per frame,
  // and tests without a frame loop may call it. Returns whether one was completed.
  static bool completeNextRequest();
  static std::size_t pendingRequestCount();

  // The settings assets of class T under the resources folder `folder` ("" = every folder),
  // in file-path order. T declares `static constexpr std::string_view assetTypeName` and a
  // describe() member; its file is read leniently (unknown keys ignored). A file that fails
  // to read is logged and left out. The objects are owned here.
  template <class T>
  static std::vector<T*> loadAll(std::string_view folder);

  // One settings file of the assets folder (internal to loadAll).
  struct SettingsFile;

 private:
  // The settings files under `folder` whose "$type" names `typeName`.
  static std::vector<SettingsFile*> settingsFiles(std::string_view folder, std::string_view typeName);
  static void reportBadSettings(SettingsFile& file, const std::exception& error);
  static void keep(SettingsFile& file, std::shared_ptr<void> asset);
  static void* loaded(const SettingsFile& file);
  static const nlohmann::ordered_json& document(const SettingsFile& file);
};

// Applies `--assets <folder>` and `--data-dir <folder>` (also written `--name=folder`) from
// the program's arguments; other arguments are left alone.
void applyFolderOptions(int argc, const char* const* argv);

template <class T>
std::vector<T*> Resources::loadAll(std::string_view folder) {
  std::vector<T*> assets;
  for (SettingsFile* file : settingsFiles(folder, T::assetTypeName)) {
    if (void* asset = loaded(*file)) {
      assets.push_back(static_cast<T*>(asset));
      continue;
    }
    auto asset = std::make_shared<T>();
    try {
      json::read(document(*file), *asset, json::KeyMode::Lenient);
    } catch (const std::exception& error) {
      reportBadSettings(*file, error);
      continue;
    }
    assets.push_back(asset.get());
    keep(*file, std::move(asset));
  }
  return assets;
}

}  // namespace engine
