/*
 * Finds asset files under one root folder, which is the built-in one until setAssetsRoot replaces
 * it. Text assets are read from disk on each load, either at once or through a queue that a frame
 * hook empties one request at a time. Settings assets go through an index built by the first
 * settingsFiles call and kept until the root changes; its entries hold a parsed document first and
 * the finished asset later. All of this shares one State without a lock. Command-line options can
 * redirect both the assets folder and the data folder.
 */
#include "engine/assets/Resources.h"

#include <algorithm>
#include <deque>

#include "engine/assets/DataFolder.h"
#include "engine/assets/Files.h"
#include "engine/base/Log.h"
#include "engine/runtime/Runtime.h"

namespace engine {

// An entry starts with its parsed document; keep trades that for the asset, while
// reportBadSettings marks it failed, which hides it from later settingsFiles results.
struct Resources::SettingsFile {
  std::filesystem::path file;
  std::string resourcePath;  // relative to the assets folder, '/' separated, with extension
  std::string typeName;
  nlohmann::ordered_json document;  // dropped once the asset is read
  std::shared_ptr<void> asset;
  bool failed = false;
};

namespace {

struct State {
  std::optional<std::filesystem::path> root;
  std::deque<std::shared_ptr<ResourceRequest>> pending;
  // Empty until the first scan. Entries are held by pointer, so the addresses settingsFiles hands
  // out stay valid until setAssetsRoot drops the index.
  std::optional<std::vector<std::unique_ptr<Resources::SettingsFile>>> settingsIndex;
  // Settings assets of an earlier assets folder: callers may still hold them.
  std::vector<std::shared_ptr<void>> retired;
};

State& state() {
  static State instance;
  return instance;
}

// "GameSettings" or "GameSettings, Module": the class name before the comma.
std::string_view className(std::string_view typeName) {
  // Without a comma find gives npos, and substr then keeps the whole name.
  return typeName.substr(0, typeName.find(','));
}

bool isUnder(std::string_view resourcePath, std::string_view folder) {
  while (!folder.empty() && folder.back() == '/') folder.remove_suffix(1);
  if (folder.empty()) return true;
  // The slash check keeps sibling folders apart: for folder "UI", "UI/a.json" matches but
  // "UIOld/a.json" has 'O' at index 2 and does not.
  return resourcePath.size() > folder.size() && resourcePath.starts_with(folder) &&
         resourcePath[folder.size()] == '/';
}

}  // namespace

const std::filesystem::path& Resources::assetsRoot() {
  State& s = state();
  if (!s.root) s.root = builtInAssetsRoot();
  return *s.root;
}

std::filesystem::path Resources::builtInAssetsRoot() { return HARBOUR_ASSETS_DIR; }

void Resources::setAssetsRoot(std::filesystem::path root) {
  State& s = state();
  s.root = std::move(root);
  if (s.settingsIndex) {
    for (auto& file : *s.settingsIndex) {
      // Moved out before the reset below, which destroys the entries and would otherwise release
      // the index's hold on these assets.
      if (file->asset) s.retired.push_back(std::move(file->asset));
    }
    s.settingsIndex.reset();
  }
}

std::optional<std::filesystem::path> Resources::textAssetFile(std::string_view resourcePath) {
  for (const char* extension : {".json", ".txt"}) {
    std::filesystem::path file = assetsRoot() / resourcePath;
    // Appends to the name instead of replacing an extension, so "level.1" becomes "level.1.json".
    // With both files present, .json wins.
    file += extension;
    if (Files::exists(file)) return file;
  }
  return std::nullopt;
}

std::optional<TextAsset> Resources::loadTextAsset(std::string_view resourcePath) {
  std::optional<std::filesystem::path> file = textAssetFile(resourcePath);
  std::optional<std::string> text = file ? Files::readAll(*file) : std::nullopt;
  if (!text) {
    Log::warning("No text asset at \"" + std::string(resourcePath) + "\"");
    return std::nullopt;
  }
  return TextAsset{file->stem().string(), std::move(*text)};
}

std::shared_ptr<ResourceRequest> Resources::loadTextAssetAsync(std::string_view resourcePath) {
  // The frame loop completes one request per frame, in its update phase (before routines
  // resume, so a routine polling a request sees it done in the frame it completed).
  static const Runtime::HookId frameHook = Runtime::addHook(FramePhase::Update, [] { completeNextRequest(); });
  (void)frameHook;
  // Only the path is stored; the file is looked up on completion, under whatever root is set by
  // then.
  auto request = std::make_shared<ResourceRequest>(std::string(resourcePath));
  state().pending.push_back(request);
  return request;
}

bool Resources::completeNextRequest() {
  State& s = state();
  if (s.pending.empty()) return false;
  std::shared_ptr<ResourceRequest> request = std::move(s.pending.front());
  // Off the queue before its steps run, so a step that issues another load appends to a queue
  // without this request. The local pointer keeps the request alive even if its caller let go of
  // it.
  s.pending.pop_front();
  request->complete(loadTextAsset(request->path()));
  return true;
}

std::size_t Resources::pendingRequestCount() { return state().pending.size(); }

std::vector<Resources::SettingsFile*> Resources::settingsFiles(std::string_view folder,
                                                              std::string_view typeName) {
  State& s = state();
  if (!s.settingsIndex) {
    // One scan of the assets folder: every JSON object file headed by a "$type".
    s.settingsIndex.emplace();
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator it(assetsRoot(), error), end; !error && it != end;
         it.increment(error)) {
      if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
    }
    // Directory order is unspecified; sorting makes the order of the results repeatable.
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& path : files) {
      std::optional<std::string> text = Files::readAll(path);
      if (!text) continue;
      std::size_t first = text->find_first_not_of(" \t\r\n");
      if (first == std::string::npos || (*text)[first] != '{') continue;  // tables are arrays
      auto file = std::make_unique<SettingsFile>();
      file->file = path;
      // Forward slashes on every platform, as isUnder compares against '/'.
      file->resourcePath = path.lexically_relative(assetsRoot()).generic_string();
      try {
        file->document = nlohmann::ordered_json::parse(*text);
      } catch (const std::exception& parseError) {
        Log::error("Settings asset " + path.string() + " is not valid JSON: " + parseError.what());
        continue;
      }
      auto type = file->document.find("$type");
      if (type == file->document.end() || !type->is_string()) continue;
      file->typeName = std::string(className(type->get_ref<const std::string&>()));
      s.settingsIndex->push_back(std::move(file));
    }
  }
  std::vector<SettingsFile*> matching;
  for (auto& file : *s.settingsIndex) {
    if (!file->failed && file->typeName == typeName && isUnder(file->resourcePath, folder)) {
      matching.push_back(file.get());
    }
  }
  return matching;
}

void Resources::reportBadSettings(SettingsFile& file, const std::exception& error) {
  Log::error("Could not read the settings asset " + file.file.string() + ": " + error.what());
  file.failed = true;
}

void Resources::keep(SettingsFile& file, std::shared_ptr<void> asset) {
  file.asset = std::move(asset);
  // Frees the parsed tree; from here on document() returns a JSON null for this entry.
  file.document = nullptr;
}

// Null until keep has run. The type is erased, so the caller must cast back to the type it stored.
void* Resources::loaded(const SettingsFile& file) { return file.asset.get(); }

const nlohmann::ordered_json& Resources::document(const SettingsFile& file) { return file.document; }

void applyFolderOptions(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    std::string_view argument = argv[i];
    for (std::string_view option : {std::string_view("--assets"), std::string_view("--data-dir")}) {
      std::optional<std::string_view> value;
      if (argument == option && i + 1 < argc) {
        // Takes the next argument as the value and steps past it, so it is not read as an option
        // itself. An option that comes last without a value is ignored.
        value = argv[++i];
      } else if (argument.size() > option.size() && argument.starts_with(option) &&
                 argument[option.size()] == '=') {
        // For "--assets=/x" the '=' is at index 8, so the value starts at 9.
        value = argument.substr(option.size() + 1);
      }
      if (!value) continue;
      if (option == "--assets") {
        Resources::setAssetsRoot(std::filesystem::path(*value));
      } else {
        DataFolder::setPath(std::filesystem::path(*value));
      }
      break;
    }
  }
}

}  // namespace engine
