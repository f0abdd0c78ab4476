#pragma once

// Base of the entries that save records keep in their maps. The hooks run from the owning
// record's own hooks; all are empty here.
class DatabaseData {
 public:
  DatabaseData() = default;
  DatabaseData(const DatabaseData&) = default;
  DatabaseData& operator=(const DatabaseData&) = default;
  virtual ~DatabaseData() = default;

  virtual void initialize() {}
  virtual void checkAndModifyData() {}
  virtual void deserializeDone() {}

  template <class Visitor>
  void describe(Visitor&) {}
};
