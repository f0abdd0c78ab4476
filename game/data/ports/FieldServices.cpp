/*
 * Holds the app's services behind a function-local pointer and falls back to an inert base object
 * while it is null.
 */
#include "game/data/ports/FieldServices.h"

namespace {

FieldServices*& installed() {
  static FieldServices* services = nullptr;
  return services;
}

}  // namespace

FieldServices& FieldServices::current() {
  static FieldServices none;
  FieldServices* services = installed();
  return services ? *services : none;
}

void FieldServices::install(FieldServices* services) { installed() = services; }
