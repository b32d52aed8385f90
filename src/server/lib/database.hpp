#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace pelvanto::server {

/// A SQLite file whose every write is on the disk when it returns. Failures throw std::runtime_error.
class Database {
 public:
  using Value = std::variant<int, double, std::string>;
  using Row = std::vector<std::string>;

  Database(const std::filesystem::path& file, const char* schema);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  /// One statement, with `values` bound to its placeholders.
  std::vector<Row> Run(const char* sql, std::initializer_list<Value> values);

 private:
  sqlite3* connection_ = nullptr;
};

}  // namespace pelvanto::server
