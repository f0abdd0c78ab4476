/*
 * Handles both gold requests with one handler class that differs only in sign, and reloads the
 * database from the store after an error reply.
 */
#include "framework/core/server/Sample/SampleVirtualServer.h"

namespace Tamlib::Sample {

namespace {

class GoldProtocol : public Tamlib::Protocol {
 public:
  GoldProtocol(SampleVirtualServer& server, int sign) : m_server(server), m_sign(sign) {}

  std::shared_ptr<Tamlib::S2C> process(std::string_view packet) override {
    std::unique_ptr<GoldC2S> request = fromJson<GoldC2S>(packet);
    SampleUserDB& db = m_server.userDB();
    m_server.addUpdateDB(db);
    // With 100 gold, a SpendGold of 150 gives -50 here, so the reply gets kNotEnoughGold and
    // outputError brings back the stored 100. A null request changes nothing.
    db.gold += m_sign * (request ? request->amount : 0);
    auto reply = std::make_shared<GoldS2C>();
    reply->gold = db.gold;
    if (db.gold < 0) reply->error = kNotEnoughGold;
    return reply;
  }

 private:
  SampleVirtualServer& m_server;
  int m_sign;
};

}  // namespace

void SampleVirtualServer::addProtocols() {
  addProtocol(static_cast<int>(ePid::AddGold), std::make_unique<GoldProtocol>(*this, 1));
  addProtocol(static_cast<int>(ePid::SpendGold), std::make_unique<GoldProtocol>(*this, -1));
}

// Replaces the database object, so a reference from userDB() must not be kept across requests.
void SampleVirtualServer::outputError(int error) {
  (void)error;
  // The stored copy is the truth: what the failed request changed in memory is dropped.
  if (std::unique_ptr<SampleUserDB> stored = getDB<SampleUserDB>(SampleUserDB::name)) m_userDB = std::move(stored);
}

}  // namespace Tamlib::Sample
