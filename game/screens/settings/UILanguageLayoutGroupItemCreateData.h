#pragma once

#include "framework/ui/UILayoutGroupItemCreateData.h"

class LanguageRow;

// One row of the language list: the Language row it offers.
class UILanguageLayoutGroupItemCreateData : public Tamlib::UILayoutGroupItemCreateData {
 public:
  const LanguageRow* languageRow = nullptr;
};
