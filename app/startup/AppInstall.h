#pragma once

// What the app puts in place once, before the first scene: every template (the game's
// scenes, loading screens, windows and the harbour's models, overlays and field scene) and
// every seam through which a lower layer reaches a higher one (the game mode's records, the
// harbour's ports, the screens' and the scenes' services). Later calls change nothing.
class AppInstall {
 public:
  AppInstall() = delete;

  static void registerTemplates();
  static void installPorts();
};
