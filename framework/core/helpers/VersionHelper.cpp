/*
 * Orders two version texts by splitting off a beta number, settling betas of the same version
 * first, and then comparing the dotted parts as numbers from left to right.
 */
#include "framework/core/helpers/VersionHelper.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "framework/core/codec/NumberParsing.h"
#include "framework/core/helpers/SystemHelper.h"

namespace Tamlib {

namespace {

using Result = VersionHelper::VersionComparisonResult;

// The view points into the caller's text; beta is empty when there is no marker, which differs
// from a beta of 0.
struct SplitVersion {
  std::string_view version;
  std::optional<int> beta;
};

SplitVersion splitBeta(std::string_view text) {
  constexpr std::string_view marker = "-beta";
  std::size_t at = text.find(marker);
  if (at == std::string_view::npos) return {text, std::nullopt};
  // For "1.3.0-beta2" this gives "1.3.0" and 2.
  return {text.substr(0, at), parseIntOrZero(text.substr(at + marker.size()))};
}

Result compareNumbers(int a, int b) {
  return a < b ? Result::Lesser : (a > b ? Result::Greater : Result::Equal);
}

}  // namespace

VersionHelper::VersionComparisonResult VersionHelper::CompareVersions(std::string_view versionA,
                                                                      std::string_view versionB) {
  if (versionA == versionB) return Result::Equal;

  SplitVersion a = splitBeta(versionA);
  SplitVersion b = splitBeta(versionB);
  // Beta numbers count only when the texts before the marker are identical. Equal betas fall
  // through to the parts, which then match as well.
  if (a.version == b.version && (a.beta || b.beta)) {
    if (!b.beta) return Result::Lesser;
    if (!a.beta) return Result::Greater;
    if (*a.beta != *b.beta) return compareNumbers(*a.beta, *b.beta);
  }

  std::vector<std::string> partsA = SystemHelper::fsplit(a.version, '.');
  std::vector<std::string> partsB = SystemHelper::fsplit(b.version, '.');
  std::size_t count = std::max(partsA.size(), partsB.size());
  for (std::size_t i = 0; i < count; ++i) {
    int partA = i < partsA.size() ? parseIntOrZero(partsA[i]) : 0;
    int partB = i < partsB.size() ? parseIntOrZero(partsB[i]) : 0;
    // The first differing part decides. Comparing numbers puts "1.2.10" above "1.2.9", which a
    // text comparison would reverse.
    if (partA != partB) return compareNumbers(partA, partB);
  }
  return Result::Equal;
}

}  // namespace Tamlib
