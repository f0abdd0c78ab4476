#include "tests/support/TempDir.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace testing_support {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "harbour-test-XXXXXX").string();
  if (char* made = ::mkdtemp(pattern.data())) m_path = made;
}

TempDir::~TempDir() {
  std::error_code ignored;
  if (!m_path.empty()) std::filesystem::remove_all(m_path, ignored);
}

std::filesystem::path fixturesDir() { return HARBOUR_TEST_FIXTURES_DIR; }

}  // namespace testing_support
