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
    // Never freed while the app runs: nothing runs its destructor late.
    if (!m_instance) m_instance = new T();
    return m_instance;
  }

  // Frees the instance, so that the next instance() makes a fresh one: a new run of the app
  // in the same process (tests, benchmarks) starts without what the last one loaded.
  static void releaseInstance() {
    delete m_instance;
    m_instance = nullptr;
  }

 private:
  static inline T* m_instance = nullptr;
};

}  // namespace Tamlib
