#pragma once

// Runs the game's rules over the records in memory, as the harbour and its screens would:
// upgrade costs and steps of every held content, the quick-upgrade search, the quest line,
// abilities, customer counts, the offline reward, the timers, and the cloud copy.
class RecordRules {
 public:
  static void run();
};
