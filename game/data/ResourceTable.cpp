/*
 * Joins a resource row's path and file name into one.
 */
#include "game/data/ResourceTable.h"

#include "framework/core/FileHelper.h"

std::string ResourceRow::fullPath() const { return Tamlib::FileHelper::combine(m_path, m_fileName); }
