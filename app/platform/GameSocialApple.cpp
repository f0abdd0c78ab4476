/*
 * Accepts four key-chain operations, discards their arguments and returns. As no callback is ever
 * invoked, a caller must not wait for an answer before it goes on; the casts to void only keep the
 * compiler quiet about unused parameters.
 */
#include "app/platform/GameSocialApple.h"

void GameSocialApple::saveToKeyChain(std::string dateFileName, std::string filename,
                                     std::function<void(eSocialResult)> callback, std::vector<std::uint8_t> saveData) {
  (void)dateFileName, (void)filename, (void)callback, (void)saveData;
}

void GameSocialApple::loadFromKeyChain(std::string dateFileName, std::string filename,
                                       std::function<void(eSocialResult, std::vector<std::uint8_t>)> callback) {
  (void)dateFileName, (void)filename, (void)callback;
}

void GameSocialApple::existData(std::string dateFileName, std::function<void(bool)> callback) {
  (void)dateFileName, (void)callback;
}

void GameSocialApple::getSavedDataTime(std::string dateFileName,
                                       std::function<void(eSocialResult, std::int64_t)> callback) {
  (void)dateFileName, (void)callback;
}
