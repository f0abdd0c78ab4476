/*
 * Runs a table of strings through percent-escaping and compares the exact results.
 */
#include "engine/base/Uri.h"

#include <gtest/gtest.h>

namespace {

TEST(UriTest, EscapesEverythingButTheUnreservedCharacters) {
  struct Case {
    const char* text;
    const char* escaped;
  };
  // Escaping goes byte by byte with uppercase hex, so the two bytes C3 A9 become %C3%A9.
  const Case cases[] = {
      {"Az09-._~", "Az09-._~"},
      {"a b&c=d?e/f", "a%20b%26c%3Dd%3Fe%2Ff"},
      {"line\nnext", "line%0Anext"},
      {"100%+", "100%25%2B"},
      {"caf\xc3\xa9", "caf%C3%A9"},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(engine::Uri::escapeDataString(c.text), c.escaped);
  }
}

}  // namespace
