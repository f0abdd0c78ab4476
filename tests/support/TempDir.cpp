#include "tests/support/TempDir.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/assets/Files.h"

namespace testing_support {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "harbour-test-XXXXXX").string();
  if (char* made = ::mkdtemp(pattern.data())) m_path = made;
}

TempDir::~TempDir() {
  if (m_path.empty()) return;
  // A batch save removes the files it replaced on a thread of its own; removing the folder
  // while that thread deletes in it can fail halfway and leave the folder behind.
  engine::Files::finishRemovingOldCopies();
  std::error_code ignored;
  std::filesystem::remove_all(m_path, ignored);
}

std::filesystem::path fixturesDir() { return HARBOUR_TEST_FIXTURES_DIR; }

}  // namespace testing_support
