#pragma once

// Registers the template of every game window at its eWindow path, and those of the screens'
// other resources: the tutorial's focus panel and the pooled touch effects. The app does it
// once at start-up, before the first window opens; a path already registered keeps its
// template.
class WindowTemplates {
 public:
  static void registerAll();
};
