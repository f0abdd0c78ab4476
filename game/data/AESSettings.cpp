/*
 * Sets the resource path of the AES settings on construction.
 */
#include "game/data/AESSettings.h"

AESSettings::AESSettings() { m_resourcePath = "Settings"; }
