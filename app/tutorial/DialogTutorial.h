#pragma once

#include "app/tutorial/Tutorial.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Text.h"

class TutorialObjectListener;
class UIFocusPanel;

// A step that says something: a name and a text from the String table, faded in over
// DialogFadeSeconds (after the focus panel has framed the tagged object, when the row uses
// focus); a tap anywhere on its block is taken DialogTapDelaySeconds after the fade has
// ended, and only once. The tap plays the main button sound, records the row, and the
// dialog fades out before it closes.
class DialogTutorial : public Tutorial {
 public:
  using Tutorial::Dispose;

  // The editor's values.
  void setTexts(engine::Text* textName, engine::Text* textDesc);
  engine::Text* textName() const { return m_textName.get(); }
  engine::Text* textDesc() const { return m_textDesc.get(); }

  // The base set-up, then the name (string nameId) and the text (string descId).
  void initialize(TutorialCreateData& createData) override;
  void begin() override;
  // Fades the dialog out, then the base close.
  void close() override;
  void onClick();

 protected:
  // Forgets the focus panel and the listener.
  void Dispose(bool disposing) override;

 private:
  void showDialog();

  engine::Ref<engine::Text> m_textName;
  engine::Ref<engine::Text> m_textDesc;
  engine::Ref<UIFocusPanel> m_focusPanel;
  engine::Ref<TutorialObjectListener> m_listener;
  bool m_clicked = false;
};
