/*
 * Looks the decoration's record up afresh on each showUI; a missing table or record counts as not
 * activated.
 */
#include "game/field/camera/ViewPointDeco.h"

#include "game/data/records/DBHelper.h"
#include "game/data/records/field/DecoDB.h"

void ViewPointDeco::showUI() {
  const DecoDB* decos = DBHelper::get<DecoDB>();
  const DecoData* record = decos ? decos->get(m_decoId) : nullptr;
  if (record && record->activated) ViewPoint::showUI();
}
