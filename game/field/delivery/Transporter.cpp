#include "game/field/delivery/Transporter.h"

void Transporter::refreshStatus() {}
