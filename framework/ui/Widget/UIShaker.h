#pragma once

#include "engine/objects/MonoBehaviour.h"
#include "framework/core/motion/ObjectShaker.h"

namespace Tamlib {

// Shakes its own object with the settings it holds; a new run starts from where the last
// one began.
class UIShaker : public engine::MonoBehaviour {
 public:
  void start() override { m_data.host = this; }
  void run() {
    m_data.host = this;
    m_shaker.stop();
    m_shaker.run(m_data);
  }
  void stop() { m_shaker.stop(); }
  bool isShaking() const { return m_shaker.isShaking(); }
  void onDestroy() override { m_shaker.stop(); }

  ObjectShaker::Data m_data;

 private:
  ObjectShaker m_shaker;
};

}  // namespace Tamlib
