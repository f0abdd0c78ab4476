#pragma once

#include "game/data/kinds/eLanguage.h"

// Maps the device's system language to the game's languages.
class LanguageHelper {
 public:
  // Korean, English, Japanese, Chinese (Simplified and Traditional), Vietnamese, Russian,
  // Indonesian, Portuguese, German, Spanish and French have their own language; every other
  // system language (Thai, Italian and Turkish among them) gives En.
  static eLanguage getDeviceLanguage();
  // The device reports Simplified Chinese, or the app language is Cn.
  static bool isCheckChineseSimplified();
};
