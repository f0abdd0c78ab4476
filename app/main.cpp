#include "engine/base/Log.h"

int main() {
  engine::Log::log("Harbour: engine started");
  return 0;
}
