#pragma once

// The five loading screens as an editor would have saved them, registered under
// "UI/Loading/<name>": each a full-screen panel with the parts its class refers to.
class LoadingTemplates {
 public:
  LoadingTemplates() = delete;

  // Registers every one of them; later calls do nothing.
  static void registerAll();
};
