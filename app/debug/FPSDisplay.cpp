/*
 * Moves a running average towards the unscaled frame time in update() and draws it in onGUI():
 * from 0, frames of 0.020 s give 0.002, then 0.0038.
 */
#include "app/debug/FPSDisplay.h"

#include "engine/base/Format.h"
#include "engine/runtime/Time.h"

void FPSDisplay::update() { deltaTime += (engine::Time::unscaledDeltaTime() - deltaTime) * 0.1f; }

void FPSDisplay::onGUI() {
  engine::Rect rect = getRect();
  drawLabel(rect, engine::format("{0:0.0} ms ({1:0.} fps)", deltaTime * 1000.0f, 1.0f / deltaTime), getStyle());
}
