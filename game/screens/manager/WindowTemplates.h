#pragma once

// Registers the template of every game window at its eWindow path, and those of the screens'
// other resources: the tutorial's focus panel, the pooled touch effects, the list items of the
// shop's windows and the manager box models. The app does it
// once at start-up, before the first window opens; a path already registered keeps its
// template.
class WindowTemplates {
 public:
  static void registerAll();
};
