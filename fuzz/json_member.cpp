// The JSON member layer: any text reads into a class holding every value form the stored
// classes use (the first byte picks strict or lenient keys), or fails with a ReadError,
// nothing else. What reads writes out to a text that reads back and writes out the same.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/BigInteger.h"
#include "engine/base/Color.h"
#include "engine/base/DateTime.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Json.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Vector3.h"
#include "fuzz/support/FuzzEnvironment.h"

namespace {

// A small enum for both a plain member and a map key.
enum class eKind { Gold = 0, Heart = 1, Gem = 2 };
inline constexpr engine::EnumEntry<eKind> eKindNames[] = {{eKind::Gold, "Gold"}, {eKind::Heart, "Heart"}, {eKind::Gem, "Gem"}};
// Sits in the enum's own namespace so that argument-dependent lookup finds it; the argument only
// selects the overload.
constexpr std::span<const engine::EnumEntry<eKind>> enumEntries(eKind) { return eKindNames; }

// The virtual destructor is needed because Holder owns its parts through pointers to this base,
// and one may be a TimedPart.
struct Part {
  virtual ~Part() = default;
  int id = 0;
  template <class Visitor>
  void describe(Visitor& v) {
    v("id", id);
  }
};

struct TimedPart : Part {
  std::optional<engine::DateTime> start;
  template <class Visitor>
  void describe(Visitor& v) {
    // Visits the base's members first, so a timed part keeps its id.
    Part::describe(v);
    v("start", start);
  }
};

struct Holder {
  bool flag = false;
  int count = 0;
  std::int64_t ticks = 0;
  unsigned small = 0;
  float rate = 0.0f;
  double ratio = 0.0;
  std::string name;
  BigInteger gold = 0;
  std::optional<BigInteger> cost;
  std::optional<float> coolTime;
  eKind kind = eKind::Gold;
  engine::DateTime when;
  engine::Color tint;
  engine::Vector3 position;
  std::vector<int> ids;
  engine::OrderedMap<int, BigInteger> stock;
  engine::OrderedMap<eKind, int> prices;
  std::vector<std::unique_ptr<Part>> parts;
  int level = 0;

  template <class Visitor>
  void describe(Visitor& v) {
    v("flag", flag);
    v("count", count);
    v("ticks", ticks);
    v("small", small);
    v("rate", rate);
    v("ratio", ratio);
    v("name", name);
    v("gold", gold);
    v("cost", cost);
    v("coolTime", coolTime);
    v("kind", kind);
    v("when", when);
    v("tint", tint);
    v("position", position);
    v("ids", ids);
    v("stock", stock);
    v("prices", prices);
    v("parts", parts);
    // The lambda sets the level in place of a plain store: given -5 it leaves 0, given 7 it leaves
    // 7.
    v("level", level, [this](int value) { level = value < 0 ? 0 : value; });
  }
};

std::string writeText(const Holder& holder) { return engine::json::dump(engine::json::write(holder)); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzEnvironment::start();
  // Must come before the first input, so that the parts list can name the derived type.
  engine::json::TypeRegistry<Part>::instance().add<TimedPart>("TimedPart");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // An odd byte picks strict keys, an even one lenient.
  auto mode = data[0] % 2 ? engine::json::KeyMode::Strict : engine::json::KeyMode::Lenient;
  Holder holder;
  try {
    engine::json::read(engine::json::parse(FuzzEnvironment::text(data + 1, size - 1)), holder, mode);
  } catch (const engine::json::ReadError&) {
    return 0;
  }
  std::string written = writeText(holder);
  Holder back;
  // Outside the try on purpose: a ReadError on text the writer itself made is a failure and must
  // escape.
  engine::json::read(engine::json::parse(written), back, engine::json::KeyMode::Strict);
  // Compares the two written texts, not the input, which may differ in spacing or hold a level
  // that was raised to 0.
  if (writeText(back) != written) std::abort();
  return 0;
}
