#pragma once

#include <string>

// The headless program's one line about the running game: gold, hearts, gems, profit per
// minute and the open windows (by navigation, oldest first), with the counters' own formats:
//   "gold 1.25A  hearts 30  gems 1,200  profit/min 420  windows UIMainWindow > UIShopWindow"
// Before the harbour's records are loaded it says so: "starting".
class StatusLine {
 public:
  static std::string text();
};
