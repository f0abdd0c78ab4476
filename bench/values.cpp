// Value-layer hot paths: unit texts of big amounts, event raises, and text encryption.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <string>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/base/BigInteger.h"
#include "framework/core/codec/AES.h"
#include "framework/core/maths/BigIntHelper.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/EventManagerEx.h"

namespace {

// Digits cycle 1 to 9, so the text never starts with a zero and keeps its full length: 11 digits
// give 12345678912.
BigInteger amountOfDigits(int digits) {
  std::string text;
  for (int i = 0; i < digits; ++i) text.push_back(static_cast<char>('1' + i % 9));
  return BigInteger(text);
}

void BM_ValueToUnit(benchmark::State& state) {
  const BigInteger value = amountOfDigits(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(BigIntHelper::valueToUnit(value));
}
BENCHMARK(BM_ValueToUnit)->Arg(4)->Arg(10)->Arg(25)->Arg(50)->Arg(100)->Arg(200)->Arg(2200);

// GMP's own decimal conversion of the same amount into a ready buffer: the floor.
void BM_GmpDecimalText(benchmark::State& state) {
  const BigInteger value = amountOfDigits(static_cast<int>(state.range(0)));
  // mpz_sizeinbase counts neither a sign nor the terminating null, both of which mpz_get_str may
  // write, hence the 2 extra bytes.
  std::vector<char> buffer(mpz_sizeinbase(value.get_mpz_t(), 10) + 2);
  for (auto _ : state) {
    mpz_get_str(buffer.data(), 10, value.get_mpz_t());
    benchmark::DoNotOptimize(buffer.data());
  }
}
BENCHMARK(BM_GmpDecimalText)->Arg(4)->Arg(10)->Arg(25)->Arg(50)->Arg(100)->Arg(200)->Arg(2200);

enum class eBenchEvent { Gold = 0 };

struct GoldArgs : Tamlib::Events::BaseEventArgs {
  long gold = 0;
  // Returns the derived type so the call can be chained between Allocate and Invoke; gold is
  // overwritten on each raise.
  GoldArgs& Config(Tamlib::Events::EventKey key, long value) {
    BaseEventArgs::Config(key, nullptr);
    gold = value;
    return *this;
  }
};

struct Counter {
  long total = 0;
  // The cast is unchecked, so the Gold key must only be raised with GoldArgs.
  void onGold(Tamlib::Events::BaseEventArgs* args) { total += static_cast<GoldArgs*>(args)->gold; }
};

void BM_RaiseToTenListeners(benchmark::State& state) {
  using Tamlib::Events::EventManager;
  EventManager::RemoveAllListener();
  // Sized up front because listeners keep pointers to the elements; growing the vector later would
  // leave them dangling.
  std::vector<Counter> counters(10);
  for (Counter& counter : counters) EventManager::AddListener(eBenchEvent::Gold, {&counter, &Counter::onGold});
  auto raise = [] {
    Tamlib::Events::EventManagerEx::Invoke(EventManager::Allocate<GoldArgs>()->Config(eBenchEvent::Gold, 1));
  };
  for (int i = 0; i < 200; ++i) raise();  // warm the pool
  // Read after the warm-up, so its allocations stay out of the figure: 3000 counted over 1000
  // raises would report 3.
  const std::uint64_t before = bench::allocationCount();
  for (auto _ : state) raise();
  state.counters["allocs/raise"] = benchmark::Counter(
      static_cast<double>(bench::allocationCount() - before) / static_cast<double>(state.iterations()));
  benchmark::DoNotOptimize(counters.front().total);
  // The listeners point into counters, which dies on return, so they have to go first.
  EventManager::RemoveAllListener();
}
BENCHMARK(BM_RaiseToTenListeners);

constexpr const char* kKey = "AAECAwQFBgcICQoLDA0ODw==";
constexpr const char* kIv = "8ODQwLCgkIBwYFBAMCAQAA==";

std::string text64KiB() {
  std::string text;
  while (text.size() < 64 * 1024) text += R"({"gold":"123456789","level":42,"name":"harbour"},)";
  // The 49-byte record does not divide 65536: the loop stops at 1338 records, 65562 bytes, and
  // this cuts the last 26.
  text.resize(64 * 1024);
  return text;
}

void BM_AesEncodeBase64_64KiB(benchmark::State& state) {
  const std::string text = text64KiB();
  // The IV comes before the key; both are C strings, so swapping them would still compile.
  for (auto _ : state) benchmark::DoNotOptimize(Tamlib::AES::Encode(text, kIv, kKey));
  // Throughput counts plaintext bytes, not the longer Base64 output, so it compares directly with
  // the raw run below.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_AesEncodeBase64_64KiB);

// OpenSSL's own AES-128-CBC over the same bytes with a ready context and output: the floor.
void BM_EvpRawEncrypt_64KiB(benchmark::State& state) {
  const std::string text = text64KiB();
  const unsigned char key[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  const unsigned char iv[16] = {0xf0, 0xe0, 0xd0, 0xc0, 0xb0, 0xa0, 0x90, 0x80,
                                0x70, 0x60, 0x50, 0x40, 0x30, 0x20, 0x10, 0x00};
  // Fetched once outside the loop, so the algorithm lookup is not timed.
  EVP_CIPHER* cipher = EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr);
  EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
  // CBC padding adds 1 to 16 bytes; 65536 is a whole number of blocks, so a full block is added
  // and 65552 bytes come out.
  std::vector<unsigned char> out(text.size() + 16);
  for (auto _ : state) {
    int written = 0;
    int last = 0;
    // Finalising ends a message, so each pass sets key and IV again on the same context.
    EVP_EncryptInit_ex2(context, cipher, key, iv, nullptr);
    EVP_EncryptUpdate(context, out.data(), &written, reinterpret_cast<const unsigned char*>(text.data()),
                      static_cast<int>(text.size()));
    // The padding block goes right after the bytes that the update reported as written.
    EVP_EncryptFinal_ex(context, out.data() + written, &last);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  EVP_CIPHER_CTX_free(context);
  EVP_CIPHER_free(cipher);
}
BENCHMARK(BM_EvpRawEncrypt_64KiB);

}  // namespace

BENCHMARK_MAIN();
