/*
 * Joins a row's folder and file name into one path.
 */
#include "game/data/tables/ResourceTable.h"

#include "framework/core/helpers/FileHelper.h"

std::string ResourceRow::fullPath() const { return Tamlib::FileHelper::combine(m_path, m_fileName); }
