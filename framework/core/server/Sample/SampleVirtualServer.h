#pragma once

#include <memory>

#include "framework/core/server/Sample/SamplePackets.h"
#include "framework/core/server/Sample/SampleUserDB.h"
#include "framework/core/server/VirtualServer.h"

namespace Tamlib::Sample {

// A virtual server with one database (SampleUserDB) and two protocols: AddGold adds the
// amount; SpendGold takes it and answers kNotEnoughGold when the gold would go below 0. The
// handlers change the database first and check after, so an error reply has something to
// roll back; the server then reads its database back from the store.
class SampleVirtualServer : public Tamlib::VirtualServer {
 public:
  SampleUserDB& userDB() { return *m_userDB; }
  void outputError(int error) override;

 protected:
  void createDBs() override { m_userDB = createDB<SampleUserDB>(SampleUserDB::name); }
  void addProtocols() override;

 private:
  std::unique_ptr<SampleUserDB> m_userDB;
};

}  // namespace Tamlib::Sample
