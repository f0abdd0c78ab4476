#pragma once

#include <string>

#include "framework/data/Table.h"
#include "framework/data/TableRow.h"

// A resource path by id.
class ResourceRow : public Tamlib::TableRow {
 public:
  const std::string& path() const { return m_path; }
  const std::string& fileName() const { return m_fileName; }
  // The folder joined with the file name; the file name alone when the folder is empty.
  std::string fullPath() const;

  template <class Visitor>
  void describe(Visitor& v) {
    Tamlib::TableRow::describe(v);
    v("path", m_path);
    v("fileName", m_fileName);
  }

 private:
  std::string m_path;      // folder in the resources
  std::string m_fileName;  // file name
};

class ResourceTable : public Tamlib::Table<ResourceRow> {};
