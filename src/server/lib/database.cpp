/*
 * Wraps one SQLite connection. The constructor opens the file, sets the durability options and
 * applies the schema; Run then prepares, binds and steps one statement and returns its rows as
 * text. There is no lock here around a call and its error message, so callers that share an object
 * take turns themselves.
 */
#include "server/lib/database.hpp"

#include <sqlite3.h>

#include <memory>
#include <stdexcept>

namespace pelvanto::server {
namespace {

constexpr int kBusyMilliseconds = 5000;

void Bind(sqlite3_stmt* statement, int place, int value) { sqlite3_bind_int(statement, place, value); }
void Bind(sqlite3_stmt* statement, int place, double value) { sqlite3_bind_double(statement, place, value); }
void Bind(sqlite3_stmt* statement, int place, const std::string& value) {
  // SQLite keeps the pointer and makes no copy, so the string must outlive the stepping. The
  // values passed to Run do, since they last until the call ends.
  sqlite3_bind_text(statement, place, value.data(), int(value.size()), SQLITE_STATIC);
}

}  // namespace

Database::Database(const std::filesystem::path& file, const char* schema) {
  const auto execute = [this](const char* sql) {
    return sqlite3_exec(connection_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
  };
  // The timeout comes before the first SQL, so that a start waits up to five seconds for another
  // process that holds the file. In WAL mode, FULL syncs at each commit; NORMAL could lose the
  // latest ones in a power cut.
  if (sqlite3_open(file.c_str(), &connection_) == SQLITE_OK &&
      sqlite3_busy_timeout(connection_, kBusyMilliseconds) == SQLITE_OK &&
      execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL") && execute(schema)) {
    return;
  }
  // Copied before closing, because the message belongs to the connection.
  const std::string reason = sqlite3_errmsg(connection_);
  sqlite3_close(connection_);
  throw std::runtime_error("cannot open " + file.string() + ": " + reason);
}

Database::~Database() { sqlite3_close(connection_); }

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<Value> values) {
  sqlite3_stmt* prepared = nullptr;
  if (sqlite3_prepare_v2(connection_, sql, -1, &prepared, nullptr) != SQLITE_OK)
    throw std::runtime_error(sqlite3_errmsg(connection_));
  // Finalises the statement on every way out, including the throw below.
  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(prepared, sqlite3_finalize);
  int place = 0;
  // Placeholders count from 1, hence the increment before use. The type held in the variant
  // selects the Bind overload.
  for (const Value& value : values) std::visit([&](const auto& held) { Bind(prepared, ++place, held); }, value);

  std::vector<Row> rows;
  int result = SQLITE_OK;
  while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
    Row& row = rows.emplace_back();
    for (int column = 0; column < sqlite3_column_count(prepared); ++column) {
      // A NULL column gives a null pointer and length 0, and so becomes an empty string. The text
      // is fetched before the length because fetching may convert the value.
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(prepared, column));
      row.emplace_back(text ? text : "", sqlite3_column_bytes(prepared, column));
    }
  }
  if (result != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(connection_));
  return rows;
}

}  // namespace pelvanto::server
