#pragma once

// One drawn manager card: `isNewer` is true when the manager was not owned before.
struct GachaData {
  int managerId = 0;
  bool isNewer = false;
};
