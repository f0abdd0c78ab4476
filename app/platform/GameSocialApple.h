#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/core/social/SocialApple.h"
#include "game/data/kinds/eSocialResult.h"

// The iOS counterpart of the cloud copy, kept for an iOS build: the game never creates it.
// Its key-chain operations do nothing and never answer; it signs nobody in by itself.
class GameSocialApple : public Tamlib::SocialApple {
 public:
  bool isLogining() const { return m_isLogining; }
  bool isShowing() const { return m_isShowing; }
  void setShowing(bool showing) { m_isShowing = showing; }

  void saveToKeyChain(std::string dateFileName, std::string filename, std::function<void(eSocialResult)> callback,
                      std::vector<std::uint8_t> saveData);
  void loadFromKeyChain(std::string dateFileName, std::string filename,
                        std::function<void(eSocialResult, std::vector<std::uint8_t>)> callback);
  void existData(std::string dateFileName, std::function<void(bool)> callback);
  void getSavedDataTime(std::string dateFileName, std::function<void(eSocialResult, std::int64_t)> callback);

 private:
  bool m_isLogining = false;
  bool m_isShowing = false;
};
