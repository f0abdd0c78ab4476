/*
 * Runs the build timer's overlay: it is bound to a content and target, scaled in and out, and
 * given its text from outside. The stored type and id are what a tap sends to the build-skip
 * window, so initialize has to come before the first tap.
 */
#include "game/field/overlays/UIFieldBuild.h"

#include "engine/audio/AudioMiddleware.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/ports/FieldScreens.h"
#include "game/data/tutorial/eTutorialTag.h"

void UIFieldBuild::initialize(eFieldContent type, int typeId, engine::Transform* target) {
  UIFieldObject::initialize(target, FieldScreens::current().rootCanvas());
  m_type = type;
  m_typeId = typeId;
  // The tutorial tag depends on the content type alone, so overlays of the same type carry the
  // same tag.
  setTutorialTag(eTutorialTag::buildTag(type));
}

void UIFieldBuild::updateRemainTime(std::string text) {
  if (engine::Text* label = m_textRemainTime.get()) label->setText(std::move(text));
}

engine::Transform* UIFieldBuild::animatedPart() const { return m_rtContent.get(); }

void UIFieldBuild::open(bool immediately) {
  scaleContent(m_rtContent.get(), immediately, 0.0f, 1.0f, 0.5f, engine::Ease::OutBack);
  // A timer that is shown at once makes no sound.
  if (!immediately) engine::AudioMiddleware::playSound(eSound::Se_ObjStart, 1.0f);
}

void UIFieldBuild::close(bool immediately) {
  scaleContent(m_rtContent.get(), immediately, 1.0f, 0.0f, 0.5f, engine::Ease::InBack);
}

void UIFieldBuild::onClick() {
  engine::AudioMiddleware::playSound(eSound::Se_BtnMain, 1.0f);
  FieldScreens::current().openBuildSkipWindow(m_type, m_typeId);
}
