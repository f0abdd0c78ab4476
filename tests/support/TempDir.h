#pragma once

#include <filesystem>

namespace testing_support {

// A fresh, empty folder under the system temp folder, removed with its contents on destruction.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return m_path; }

 private:
  std::filesystem::path m_path;
};

// The folder of the small fixture data set under tests/fixtures.
std::filesystem::path fixturesDir();

}  // namespace testing_support
