#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/base/EnumNames.h"

namespace engine {

// What an ad request carries to the network. The game sends plain requests: no keywords and
// no extras.
struct AdRequest {
  std::map<std::string, std::string> extras;
};

// Why a load or a show failed.
struct AdError {
  int code = 0;
  std::string message;
};

// The revenue a shown ad reports.
struct AdValue {
  enum class Precision { Unknown = 0, Estimated = 1, PublisherProvided = 2, Precise = 3 };
  std::int64_t valueMicros = 0;
  Precision precision = Precision::Unknown;
  std::string currencyCode;
};

inline constexpr EnumEntry<AdValue::Precision> AdValuePrecisionNames[] = {
    {AdValue::Precision::Unknown, "Unknown"},
    {AdValue::Precision::Estimated, "Estimated"},
    {AdValue::Precision::PublisherProvided, "PublisherProvided"},
    {AdValue::Precision::Precise, "Precise"}};
constexpr std::span<const EnumEntry<AdValue::Precision>> enumEntries(AdValue::Precision) {
  return AdValuePrecisionNames;
}

// What a rewarded ad grants when watched.
struct Reward {
  double amount = 0.0;
  std::string type;
};

// Which mediation adapter served an ad.
struct ResponseInfo {
  std::string mediationAdapterClassName;
};

// One mediation adapter as the network's start-up reports it.
struct AdapterStatus {
  enum class State { NotReady = 0, Ready = 1 };
  std::string name;
  State initializationState = State::NotReady;
  std::string description;
  int latencyMillis = 0;
};

// The network's start-up report: its adapters in the order they were set up.
struct InitializationStatus {
  std::vector<AdapterStatus> adapters;
};

// A banner's size in density-independent pixels; FullWidth stands for the screen's width.
struct AdSize {
  static constexpr int FullWidth = -1;
  int width = FullWidth;
  int height = 50;
  bool operator==(const AdSize&) const = default;
};

enum class AdPosition { Top = 0, Bottom = 1 };

}  // namespace engine
