#include "game/data/tables/ObjectPoolTable.h"

#include "framework/core/helpers/FileHelper.h"

std::string ObjectPoolRow::fullPath() const { return Tamlib::FileHelper::combine(m_path, m_fileName); }
