/*
 * Keeps one process-wide pointer to the screens and answers from a shared do-nothing base object
 * while it is null.
 */
#include "game/data/ports/FieldScreens.h"

namespace {

FieldScreens*& installed() {
  static FieldScreens* screens = nullptr;
  return screens;
}

}  // namespace

FieldScreens& FieldScreens::current() {
  static FieldScreens none;
  FieldScreens* screens = installed();
  return screens ? *screens : none;
}

void FieldScreens::install(FieldScreens* screens) { installed() = screens; }
