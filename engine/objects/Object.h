#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

namespace detail {
// Shared by an object and the handles that point at it. It outlives the object while
// handles remain, and reads null once the object is gone.
struct Lifeline {
  Object* object = nullptr;
  std::uint32_t handles = 0;
};
}  // namespace detail

// The base of everything the engine owns and names: game objects, components, assets.
// Objects are not copyable; they are made by their owners (GameObject::create,
// GameObject::addComponent) and go through destroy / destroyImmediate.
class Object {
 public:
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  virtual const std::string& name() const { return m_name; }
  virtual void setName(std::string name) { m_name = std::move(name); }
  int getInstanceID() const { return m_instanceId; }

  // Destroys the object at the end of the current frame (game objects with their children
  // and components). Destroying it again before then, or a null object, does nothing.
  static void destroy(Object* object);
  // Destroys the object now.
  static void destroyImmediate(Object* object);
  // Moves a root game object (or the one a component is on) into the scene that survives
  // scene loads; a child logs a warning and stays where it is.
  static void dontDestroyOnLoad(Object* object);

  // The first component of type T on an active game object of the loaded scenes, or none
  // (defined in GameObject.h).
  template <class T>
  static T* findObjectOfType(bool includeInactive = false);
  template <class T>
  static std::vector<T*> findObjectsOfType(bool includeInactive = false);

  // The lifeline handles share; made on first use.
  detail::Lifeline* lifeline() const;

 protected:
  explicit Object(std::string name = {});
  // Handles read null from here on. Called right before the object goes away.
  void severLifeline();
  // What destroy/destroyImmediate do with an object that is neither a game object nor a
  // component: its owner keeps the memory, handles read null.
  virtual void destroyObject() { severLifeline(); }

 private:
  friend class World;
  std::string m_name;
  int m_instanceId;
  mutable detail::Lifeline* m_lifeline = nullptr;
};

}  // namespace engine

