/*
 * Stateless look-ups and pooled visuals shared by the field's contents. Booster and decoration
 * queries first read the current field id from the play record and use it to select within their
 * own record, so their answers follow a change of field without any cached state. The figure and
 * text helpers take an object from a pool and place it at an anchor.
 */
#include "game/field/root/FieldContentHelper.h"

#include <string>

#include "engine/base/FailIf.h"
#include "engine/objects/Transform.h"
#include "framework/core/maths/BigIntHelper.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/kinds/eBooster.h"
#include "game/data/kinds/eDecoAbility.h"
#include "game/data/ports/FieldScreens.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/field/BoosterDB.h"
#include "game/data/records/field/CorePlayDB.h"
#include "game/data/records/field/DecoDB.h"
#include "game/data/tables/BoosterTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/ManagerTable.h"
#include "game/field/models/CharacterModel.h"
#include "game/field/overlays/UITextEffect.h"
#include "game/field/root/FieldPools.h"

namespace {

void showText(std::string_view pool, std::string text, const engine::Transform* location) {
  // Checked before the pop, so a missing anchor takes no effect out of the pool.
  HARBOUR_FAIL_IF(!location, , "A field text {0} has no anchor", pool);
  if (UITextEffect* effect = FieldPools::popOverlay<UITextEffect>(pool)) {
    effect->initialize(std::move(text), location->position(), FieldScreens::current().rootCanvas());
  }
}

}  // namespace

int FieldContentHelper::playFieldId() {
  const CorePlayDB* play = DBHelper::get<CorePlayDB>();
  return play ? play->playFieldId : 0;
}

BoosterData* FieldContentHelper::booster(eBooster type) {
  const BoosterDB* boosters = DBHelper::get<BoosterDB>();
  const int fieldId = playFieldId();
  // Without a play record the search runs with field 0. A missing BoosterDB and a missing entry
  // both end in the null result logged below.
  BoosterData* data = boosters ? boosters->get(fieldId, type) : nullptr;
  HARBOUR_FAIL_IF(!data, nullptr, "Record Booster has no {0} booster of field {1}", engine::enumToString(type),
                  fieldId);
  return data;
}

const BoosterRow* FieldContentHelper::boosterRow(const BoosterData& booster) {
  // A missing row is logged by the table manager.
  return GameTableManager::instance()->getRow<BoosterRow>(eTable::Booster, booster.boosterId);
}

bool FieldContentHelper::isBoosterRunning(eBooster type) {
  const BoosterData* data = booster(type);
  // A missing booster counts as not running, so callers need no null check of their own.
  return data && !data->isScheduleDone();
}

float FieldContentHelper::decoAbility(eDecoAbility type) {
  const DecoDB* decos = DBHelper::get<DecoDB>();
  return decos ? decos->getTotalAbility(type, playFieldId()) : 0.0f;
}

CharacterModel* FieldContentHelper::createManagerModel(int managerId, const engine::Transform* point) {
  // A missing row is logged by the table manager.
  const ManagerRow* row = GameTableManager::instance()->getRow<ManagerRow>(eTable::Manager, managerId);
  if (!row) return nullptr;
  CharacterModel* model = FieldPools::pop<CharacterModel>(row->modelName());
  // A null point is no failure: the figure is still returned, but its position and rotation are
  // not set here. The caller holds it until removeManagerModel.
  if (!model || !point) return model;
  model->transform()->setPosition(point->position());
  model->transform()->setRotation(point->rotation());
  return model;
}

void FieldContentHelper::removeManagerModel(engine::Ref<CharacterModel>& model) {
  // The handle is cleared whether or not it still had a figure, so a second call does nothing.
  if (CharacterModel* figure = model.get()) figure->Dispose();
  model = nullptr;
}

void FieldContentHelper::showLevelUpText(const engine::Transform* location) {
  showText(ePool::UILevelUpTextEffect, "Level Up", location);
}

void FieldContentHelper::showGoldText(const BigInteger& amount, const engine::Transform* location) {
  // The plus sign is fixed text; only the amount passes through the unit formatting.
  showText(ePool::UIGoldTextEffect, "+" + BigIntHelper::valueToUnit(amount), location);
}
