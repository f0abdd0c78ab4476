#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: a named set of root game objects. Scenes are made and unloaded through
// World; the one named "DontDestroyOnLoad" holds the objects that survive scene loads.
class Scene {
 public:
  const std::string& name() const { return m_name; }
  int handle() const { return m_handle; }
  int buildIndex() const { return m_buildIndex; }
  void setBuildIndex(int index) { m_buildIndex = index; }
  bool isLoaded() const { return m_loaded; }
  int rootCount() const { return static_cast<int>(m_roots.size()); }
  const std::vector<GameObject*>& getRootGameObjects() const { return m_roots; }

 private:
  friend class World;
  friend class GameObject;
  friend class Transform;
  std::string m_name;
  int m_handle = 0;
  int m_buildIndex = -1;
  bool m_loaded = true;
  std::vector<GameObject*> m_roots;
};

}  // namespace engine
