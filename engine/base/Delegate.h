#pragma once

#include <array>
#include <atomic>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

template <class Signature>
class Delegate;

// A callable with an identity, so that a listener can be removed by naming it again:
// delegates made from the same member function of the same object compare equal, as do
// those made from the same free function; a delegate made from any other callable equals
// only its own copies. Binding a member or free function never allocates.
template <class R, class... Args>
class Delegate<R(Args...)> {
 public:
  Delegate() = default;
  Delegate(std::nullptr_t) {}

  template <class C>
  Delegate(C* target, R (C::*method)(Args...)) : m_target(target), m_type(typeKey<C>()) {
    static_assert(sizeof(method) <= sizeof(m_method));
    std::memcpy(m_method.data(), &method, sizeof(method));
    m_thunk = [](const Delegate& self, Args... args) -> R {
      R (C::*bound)(Args...);
      std::memcpy(&bound, self.m_method.data(), sizeof(bound));
      return (static_cast<C*>(const_cast<void*>(self.m_target))->*bound)(std::forward<Args>(args)...);
    };
  }
  template <class C>
  Delegate(const C* target, R (C::*method)(Args...) const) : m_target(target), m_type(typeKey<C>()) {
    static_assert(sizeof(method) <= sizeof(m_method));
    std::memcpy(m_method.data(), &method, sizeof(method));
    m_thunk = [](const Delegate& self, Args... args) -> R {
      R (C::*bound)(Args...) const;
      std::memcpy(&bound, self.m_method.data(), sizeof(bound));
      return (static_cast<const C*>(self.m_target)->*bound)(std::forward<Args>(args)...);
    };
  }
  Delegate(R (*function)(Args...)) : m_type(typeKey<void>()) {
    if (!function) return;
    std::memcpy(m_method.data(), &function, sizeof(function));
    m_thunk = [](const Delegate& self, Args... args) -> R {
      R (*bound)(Args...);
      std::memcpy(&bound, self.m_method.data(), sizeof(bound));
      return bound(std::forward<Args>(args)...);
    };
  }
  template <class F>
    requires(!std::is_same_v<std::decay_t<F>, Delegate> && std::is_invocable_r_v<R, F&, Args...>)
  Delegate(F callable) {
    if constexpr (std::is_convertible_v<F, R (*)(Args...)>) {
      // A lambda without captures is a plain function and compares like one.
      *this = Delegate(static_cast<R (*)(Args...)>(callable));
    } else {
      m_callable = std::move(callable);
      m_serial = nextSerial();
      m_thunk = [](const Delegate& self, Args... args) -> R { return self.m_callable(std::forward<Args>(args)...); };
    }
  }

  R operator()(Args... args) const { return m_thunk(*this, std::forward<Args>(args)...); }
  explicit operator bool() const { return m_thunk != nullptr; }
  // The object a member delegate is bound to; none otherwise.
  const void* target() const { return m_target; }

  bool operator==(const Delegate& other) const {
    if (!m_thunk || !other.m_thunk) return !m_thunk && !other.m_thunk;
    if (m_serial != 0 || other.m_serial != 0) return m_serial == other.m_serial;
    return m_target == other.m_target && m_type == other.m_type && m_method == other.m_method;
  }

 private:
  template <class C>
  static const void* typeKey() {
    static const char key = 0;
    return &key;
  }
  static std::uint64_t nextSerial() {
    static std::atomic<std::uint64_t> serial{0};
    return ++serial;
  }

  using Thunk = R (*)(const Delegate&, Args...);
  Thunk m_thunk = nullptr;
  const void* m_target = nullptr;
  const void* m_type = nullptr;
  std::array<unsigned char, 2 * sizeof(void*)> m_method{};
  std::function<R(Args...)> m_callable;
  std::uint64_t m_serial = 0;
};

}  // namespace engine

namespace engine {

// An ordered list of delegates called one after the other (handlers added with +=).
// Removing takes out the last delegate equal to the one given.
template <class Signature>
class Multicast;

template <class... Args>
class Multicast<void(Args...)> {
 public:
  using Handler = Delegate<void(Args...)>;

  void add(Handler handler) {
    if (!handler) return;
    auto next = std::make_shared<std::vector<Handler>>(m_handlers ? *m_handlers : std::vector<Handler>{});
    next->push_back(std::move(handler));
    m_handlers = std::move(next);
  }
  // Whether a handler was removed.
  bool remove(const Handler& handler) {
    if (!m_handlers) return false;
    for (std::size_t i = m_handlers->size(); i-- > 0;) {
      if ((*m_handlers)[i] == handler) {
        auto next = std::make_shared<std::vector<Handler>>(*m_handlers);
        next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
        m_handlers = next->empty() ? nullptr : std::move(next);
        return true;
      }
    }
    return false;
  }
  void clear() { m_handlers.reset(); }
  bool empty() const { return !m_handlers; }
  std::size_t size() const { return m_handlers ? m_handlers->size() : 0; }
  explicit operator bool() const { return !empty(); }

  Multicast& operator+=(Handler handler) {
    add(std::move(handler));
    return *this;
  }
  Multicast& operator-=(const Handler& handler) {
    remove(handler);
    return *this;
  }

  // Calls the handlers in the order they were added. The list is immutable once shared, so
  // handlers added or removed meanwhile change only later calls, and a call never allocates.
  void operator()(Args... args) const {
    std::shared_ptr<const std::vector<Handler>> handlers = m_handlers;
    if (!handlers) return;
    for (const Handler& handler : *handlers) handler(args...);
  }

 private:
  std::shared_ptr<const std::vector<Handler>> m_handlers;
};

}  // namespace engine
