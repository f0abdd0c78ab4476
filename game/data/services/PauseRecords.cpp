/*
 * Holds one process-wide records pointer; while it is null, callers share a single base object
 * that does nothing.
 */
#include "game/data/services/PauseRecords.h"

namespace {

PauseRecords*& installed() {
  static PauseRecords* records = nullptr;
  return records;
}

}  // namespace

PauseRecords& PauseRecords::current() {
  static PauseRecords none;
  PauseRecords* records = installed();
  return records ? *records : none;
}

void PauseRecords::install(PauseRecords* records) { installed() = records; }
