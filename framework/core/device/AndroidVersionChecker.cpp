/*
 * Downloads the store page in a coroutine, cuts the version text out by searching for fixed
 * markers, and compares it with the running app's version. A version that was cut out first passes
 * the stored ask counter, and only then is it compared. Each path through the check ends in the
 * callback, with the version given only when the answer is true.
 */
#include "framework/core/device/AndroidVersionChecker.h"

#include <cctype>
#include <exception>
#include <memory>

#include "engine/assets/PlayerPrefs.h"
#include "engine/base/Log.h"
#include "engine/base/Uri.h"
#include "engine/runtime/Application.h"
#include "framework/core/helpers/SystemHelper.h"
#include "framework/core/server/TimeOutWWW.h"

namespace Tamlib {

namespace {

constexpr std::string_view kVersionMarker = "Current Version";
constexpr std::string_view kCellMarker = "htlgb";
constexpr std::size_t kCellLength = 100;

std::string_view trim(std::string_view text) {
  auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// Expects trimmed text, since a blank anywhere makes it fail; "1.2.3-beta" passes, "Varies with
// device" does not.
bool isVersion(std::string_view text) {
  if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front()))) return false;
  for (char c : text) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '_') return false;
  }
  return true;
}

}  // namespace

void AndroidVersionChecker::check(int maxCheckCount, float timeOut, Callback callback) {
  if (!SystemHelper::isInternetReachable()) {
    if (callback) callback(false, std::nullopt);
    return;
  }
  engine::Coroutine started = engine::startCoroutine(*this, coCheck(maxCheckCount, timeOut, callback));
  // The routine got its own copy of the callback, so this one is still usable when the start
  // fails.
  if (!started && callback) callback(false, std::nullopt);
}

std::string AndroidVersionChecker::pageUrl() const {
  return m_storeHost + "/store/apps/details?id=" + engine::Uri::escapeDataString(engine::Application::identifier()) +
         "&hl=en";
}

std::optional<std::string> AndroidVersionChecker::cutVersion(std::string_view page) {
  // The text after the first "Current Version", up to a second one if any.
  std::size_t marker = page.find(kVersionMarker);
  if (marker == std::string_view::npos) return std::nullopt;
  std::string_view piece = page.substr(marker + kVersionMarker.size());
  // Without a second marker find gives npos, and substr then keeps everything to the end.
  piece = piece.substr(0, piece.find(kVersionMarker));

  std::size_t cell = piece.find(kCellMarker);
  // A full window of kCellLength characters must follow the first cell marker; a shorter rest
  // counts as no version.
  if (cell == std::string_view::npos || piece.size() < cell + 5 + kCellLength) return std::nullopt;
  std::string_view window = piece.substr(cell + 5, kCellLength);
  std::size_t inner = window.find(kCellMarker);
  if (inner == std::string_view::npos || inner + 6 > window.size()) return std::nullopt;
  // Skips the five-letter marker and the character after it, normally the closing quote. From
  // class="htlgb">1.2.3</div> this leaves >1.2.3</div>, where '>' is at 0 and '<' at 6, so the
  // five characters between them give 1.2.3.
  std::string_view rest = window.substr(inner + 6);
  std::size_t open = rest.find('>');
  std::size_t close = rest.find('<');
  if (open == std::string_view::npos || close == std::string_view::npos || close <= open) return std::nullopt;
  std::string_view version = rest.substr(open + 1, close - open - 1);
  // Only the test is trimmed: the text goes back with its blanks, and callers trim it for
  // comparing.
  if (!isVersion(trim(version))) return std::nullopt;
  return std::string(version);
}

bool AndroidVersionChecker::isAlreadyCheck(int maxCheckCount, const std::string& playStoreVersion) {
  // An unseen version counts as 0. With maxCheckCount 3 the first three calls answer false and the
  // fourth true; with 0 the first call already answers true.
  int count = engine::PlayerPrefs::getInt(playStoreVersion, 0);
  if (count >= maxCheckCount) return true;
  engine::PlayerPrefs::setInt(playStoreVersion, count + 1);
  if (!engine::PlayerPrefs::save()) engine::Log::warning("The update check's ask count was not saved");
  return false;
}

engine::Routine AndroidVersionChecker::coCheck(int maxCheckCount, float timeOut, Callback callback) {
  auto request = std::make_shared<TimeOutWWW>(pageUrl(), timeOut);
  while (request->keepWaiting()) co_await engine::nextFrame();

  bool isNewer = false;
  std::optional<std::string> version;
  // Catching here keeps an exception from skipping the dispose and the callback below.
  try {
    if (!request->timedOut() && request->isDone() && request->error().empty()) {
      version = cutVersion(request->text());
    }
    if (version && !isAlreadyCheck(maxCheckCount, *version)) {
      // Tests for a difference, not an order. The counter has risen by now even if both versions
      // are equal.
      isNewer = trim(*version) != engine::Application::version();
    }
  } catch (const std::exception& error) {
    engine::Log::error(std::string("AndroidVersionChecker: ") + error.what());
  }
  request->dispose();
  if (!isNewer) version.reset();
  if (callback) callback(isNewer, std::move(version));
}

}  // namespace Tamlib
