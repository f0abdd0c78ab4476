#pragma once

#include <cstdint>

#include "game/data/kinds/eDB.h"
#include "game/data/records/GameDatabase.h"

// The player's gems and one-time flags. Every change saves the record at once.
class UserDB : public GameDatabase {
 public:
  static constexpr eDB key = eDB::User;

  bool noAds() const { return m_noAds; }
  void setNoAds(bool value) { store(m_noAds, value); }
  int gem() const { return m_gem; }
  bool isShoweddCartoon() const { return m_isShoweddCartoon; }
  void setIsShoweddCartoon(bool value) { store(m_isShoweddCartoon, value); }
  bool isShowedReview() const { return m_isShowedReview; }
  void setIsShowedReview(bool value) { store(m_isShowedReview, value); }
  bool isShowedRewardAd() const { return m_isShowedRewardAd; }
  void setIsShowedRewardAd(bool value) { store(m_isShowedRewardAd, value); }
  bool isRewardedFreeManagerBox() const { return m_isRewardedFreeManagerBox; }
  void setIsRewardedFreeManagerBox(bool value) { store(m_isRewardedFreeManagerBox, value); }

  // Each saves and raises the gem events from the old balance to the new one. Sums are
  // taken in 64 bits and kept within the 32-bit range.
  void setGem(int value);
  // A negative value leaves the balance as it is.
  void increaseGem(int value);
  // A negative value counts as 0; the balance does not go below 0.
  void decreaseGem(int value);
  bool canDecreaseGem(int value) const;

  // A stored negative balance becomes 0 (logged).
  void checkAndModifyData() override;

  template <class Visitor>
  void describe(Visitor& v) {
    v("noAds", m_noAds);
    v("gem", m_gem);
    v("isShoweddCartoon", m_isShoweddCartoon);
    v("isShowedReview", m_isShowedReview);
    v("isShowedRewardAd", m_isShowedRewardAd);
    v("isRewardedFreeManagerBox", m_isRewardedFreeManagerBox);
    GameDatabase::describe(v);
  }

 private:
  void store(bool& field, bool value) {
    field = value;
    save();
  }
  void changeGem(std::int64_t value);

  bool m_noAds = false;
  int m_gem = 0;
  bool m_isShoweddCartoon = false;
  bool m_isShowedReview = false;
  bool m_isShowedRewardAd = false;
  bool m_isRewardedFreeManagerBox = false;
};
