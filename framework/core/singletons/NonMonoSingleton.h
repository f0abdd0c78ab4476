#pragma once

namespace Tamlib {

// A plain manager made with T's parameterless constructor on first use and kept until the
// process ends. No lock: it is used from the main thread.
template <class T>
class NonMonoSingleton {
 public:
  NonMonoSingleton() = default;
  virtual ~NonMonoSingleton() = default;

  static T* instance() {
    // Never freed: it lives as long as the process, and nothing runs its destructor late.
    if (!m_instance) m_instance = new T();
    return m_instance;
  }

 private:
  static inline T* m_instance = nullptr;
};

}  // namespace Tamlib
