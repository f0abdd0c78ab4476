#include <csignal>
#include <iostream>

#include "app/player/HarbourProgram.h"
#include "app/startup/HarbourApp.h"
#include "app/startup/HarbourOptions.h"
#include "engine/assets/Resources.h"
#include "engine/services/social/SavedGames.h"

namespace {

// The handlers only set the app's request flags; the main loop acts on them. They stay in
// place while the app quits, so a second SIGINT or SIGTERM cannot cut the quit's save short.
void onSignal(int signal) {
  switch (signal) {
    case SIGINT:
    case SIGTERM:
      HarbourApp::requestQuit();
      break;
    case SIGUSR1:
      HarbourApp::requestBackground();
      break;
    case SIGUSR2:
      HarbourApp::requestForeground();
      break;
    default:
      break;
  }
}

void installSignalHandlers() {
  struct sigaction action {};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : {SIGINT, SIGTERM, SIGUSR1, SIGUSR2}) sigaction(signal, &action, nullptr);
}

}  // namespace

// The harbour: the game from its first scene in a window or headless, until the window is
// closed, SIGINT or SIGTERM (or --quit-after); or a screenshot, or a script played
// (HarbourProgram says how). SIGUSR1 sends it to the background and SIGUSR2 brings it back.
int main(int argc, char** argv) {
  HarbourOptions options = HarbourOptions::parse(argc, argv);
  if (!options.error.empty()) {
    std::cerr << "harbour: " << options.error << " (harbour --help lists the options)\n";
    return 2;
  }
  if (options.help) {
    std::cout << HarbourOptions::usage();
    return 0;
  }
  engine::applyFolderOptions(argc, argv);
  engine::SavedGames::applyOptions(argc, argv);
  // Before SDL starts, which keeps handlers already in place.
  installSignalHandlers();
  return HarbourProgram::run(options);
}
