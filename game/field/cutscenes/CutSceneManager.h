#pragma once

#include <exception>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/base/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "framework/core/singletons/MonoSingleton.h"
#include "game/field/cutscenes/CutScene.h"
#include "game/field/cutscenes/CutSceneCreateData.h"

// The play list of a game's cut scenes (T is the derived manager). It collects the cut
// scenes of the loaded scenes by object name and plays queued entries one after another.
//
// - initialize collects every CutScene of the loaded scenes, inactive ones included, under
//   its object's name; a name already collected keeps its first cut scene (one whose
//   object has gone is replaced).
// - addPlayList / addPlayListFirst queue the cut scene of that name at the back or the
//   front, with its create data, whose managed dispose callback becomes the manager's. A
//   name not collected queues nothing (logged).
// - play starts the first entry, only while no cut scene plays: it makes it current, runs
//   its initialize with the entry's create data, activates its object and starts its
//   timeline. While one plays, the entry waits: when the playing cut scene disposes itself
//   the manager deactivates it and plays the next entry. (Callers start the list after
//   queuing; a reveal queued while another cut scene plays must not replace it, or the
//   first one's dispose would stop the second.)
// - Dispose empties the play list and the name map and forgets the current cut scene,
//   whose callbacks then never run.
template <class T>
class CutSceneManager : public Tamlib::MonoSingleton<T> {
 public:
  struct PlayList {
    engine::Ref<CutScene> cutscene;
    std::shared_ptr<CutSceneCreateData> createData;
  };

  bool isPlaying() const { return m_isPlaying; }
  int playListCount() const { return static_cast<int>(m_playList.size()); }
  CutScene* curCutScene() const { return m_curCutScene.get(); }
  // The collected cut scene of that object name, or null.
  CutScene* find(std::string_view name) const {
    auto found = m_cutScenes.find(std::string(name));
    return found == m_cutScenes.end() ? nullptr : found->second.get();
  }

  // Runs Dispose(true); an exception thrown there is logged and goes no further.
  void Dispose() {
    try {
      Dispose(true);
    } catch (const std::exception& error) {
      engine::Log::exception(error);
    }
  }

  virtual void initialize() {
    for (CutScene* cutScene : engine::Object::findObjectsOfType<CutScene>(true)) {
      engine::Ref<CutScene>& slot = m_cutScenes[cutScene->gameObject()->name()];
      if (!slot) slot = cutScene;
    }
  }

  void addPlayList(std::string_view name, std::shared_ptr<CutSceneCreateData> createData) {
    if (auto entry = createPlayList(name, std::move(createData))) m_playList.push_back(std::move(*entry));
  }

  void addPlayListFirst(std::string_view name, std::shared_ptr<CutSceneCreateData> createData) {
    if (auto entry = createPlayList(name, std::move(createData))) m_playList.push_front(std::move(*entry));
  }

  void play() {
    if (m_isPlaying || m_curCutScene) return;
    while (!m_playList.empty()) {
      PlayList entry = std::move(m_playList.front());
      m_playList.pop_front();
      CutScene* cutScene = entry.cutscene.get();
      // A cut scene whose object went with its scene is skipped.
      if (!cutScene) continue;
      m_curCutScene = cutScene;
      cutScene->initialize(entry.createData);
      cutScene->gameObject()->setActive(true);
      cutScene->play();
      m_isPlaying = true;
      return;
    }
  }

  void managedDisposeCallback() {
    if (CutScene* current = m_curCutScene.get()) current->gameObject()->setActive(false);
    m_curCutScene = nullptr;
    m_isPlaying = false;
    play();
  }

 protected:
  virtual void Dispose(bool disposing) {
    if (!disposing) return;
    m_playList.clear();
    m_cutScenes.clear();
    m_curCutScene = nullptr;
    m_isPlaying = false;
  }

  // The entry of that name, its create data handing the cut scene back to this manager.
  std::optional<PlayList> createPlayList(std::string_view name, std::shared_ptr<CutSceneCreateData> createData) {
    CutScene* cutScene = find(name);
    if (!cutScene) {
      engine::Log::warning("CutSceneManager: no loaded scene has the cut scene " + std::string(name));
      return std::nullopt;
    }
    if (!createData) createData = std::make_shared<CutSceneCreateData>();
    createData->managedDisposeCallback = [self = engine::Ref<T>(static_cast<T*>(this))] {
      if (T* manager = self.get()) manager->managedDisposeCallback();
    };
    return PlayList{engine::Ref<CutScene>(cutScene), std::move(createData)};
  }

 private:
  std::unordered_map<std::string, engine::Ref<CutScene>> m_cutScenes;
  std::list<PlayList> m_playList;
  engine::Ref<CutScene> m_curCutScene;
  bool m_isPlaying = false;
};
