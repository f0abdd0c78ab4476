#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/services/social/SavedGames.h"

// Until the app's start-up exists, the program starts the engine, runs one frame and ends.
int main(int argc, char** argv) {
  engine::applyFolderOptions(argc, argv);
  engine::SavedGames::applyOptions(argc, argv);
  engine::Log::log("Harbour: engine started");
  engine::Runtime::step(0.0f);
  engine::Runtime::shutdown();
  engine::Log::log("Harbour: engine stopped");
  return 0;
}
