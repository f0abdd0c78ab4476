#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

#include "engine/objects/Object.h"

namespace engine {

// A non-owning handle to an engine object that reads as null once the object has been
// destroyed, as the engine's own references do. Copying it is cheap and never allocates
// after the object's first handle.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : m_object(object), m_life(object ? static_cast<const Object*>(object)->lifeline() : nullptr) {
    acquire();
  }
  Ref(const Ref& other) : m_object(other.m_object), m_life(other.m_life) { acquire(); }
  Ref(Ref&& other) noexcept : m_object(other.m_object), m_life(other.m_life) {
    other.m_object = nullptr;
    other.m_life = nullptr;
  }
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}
  ~Ref() { release(); }

  Ref& operator=(const Ref& other) {
    if (this != &other) {
      Ref copy(other);
      swap(copy);
    }
    return *this;
  }
  Ref& operator=(Ref&& other) noexcept {
    if (this != &other) {
      release();
      m_object = other.m_object;
      m_life = other.m_life;
      other.m_object = nullptr;
      other.m_life = nullptr;
    }
    return *this;
  }
  Ref& operator=(T* object) { return *this = Ref(object); }
  Ref& operator=(std::nullptr_t) {
    reset();
    return *this;
  }

  // The object, or null once it has been destroyed.
  T* get() const { return m_life && m_life->object ? m_object : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  operator T*() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() {
    release();
    m_object = nullptr;
    m_life = nullptr;
  }
  void swap(Ref& other) noexcept {
    std::swap(m_object, other.m_object);
    std::swap(m_life, other.m_life);
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
  // Any pointer the handle's own converts to, matched exactly so that the comparison through
  // the conversion to T* (and C++20's reversed candidates) is never an equal choice.
  template <class U>
    requires std::is_convertible_v<U*, const T*>
  friend bool operator==(const Ref& a, U* b) {
    return a.get() == b;
  }

 private:
  void acquire() {
    if (m_life) ++m_life->handles;
  }
  void release() {
    if (m_life && --m_life->handles == 0 && !m_life->object) delete m_life;
  }

  T* m_object = nullptr;
  detail::Lifeline* m_life = nullptr;
};

}  // namespace engine
