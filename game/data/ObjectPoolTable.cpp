/*
 * Joins a pool row's path and file name into one.
 */
#include "game/data/ObjectPoolTable.h"

#include "framework/core/FileHelper.h"

std::string ObjectPoolRow::fullPath() const { return Tamlib::FileHelper::combine(m_path, m_fileName); }
