#pragma once

#include "game/data/settings/GameSettings.h"

class GameTableManager;

// Sets `app`'s language to the device language, replaced by the "Language" preference when
// that holds a language the game can show (a defined one with a row in `tables`' Language
// table); a preference that does not is replaced. The settings asset cannot choose on its
// own: only the Language table says which languages can be shown, so
// GameTableManager::loadStringTable calls this once that table is in.
void chooseAppLanguage(GameSettings::App& app, const GameTableManager& tables);
