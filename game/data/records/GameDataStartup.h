#pragma once

// The start of the game's own data once its tables are in: the object pools of the pool
// table, and every save record read from the data folder (or made new) with the shipped
// key. The start-up scene does it, and so does a field scene started on its own.
struct GameDataStartup {
  static void startPoolsAndRecords();
};
