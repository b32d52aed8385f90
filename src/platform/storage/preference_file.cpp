/*
 * Saves preferences as a whole SQLite database built in memory and loads them back after checking
 * a checksum. Store encodes once and writes the same bytes to the main file and then to the copy.
 * Load tries them in that order and renames a damaged file out of the way. If that rename fails,
 * in_the_way_ makes every later Store on this object refuse.
 */
#include "platform/storage/preference_file.hpp"

#include <sqlite3.h>

#include <bit>
#include <cstdint>
#include <memory>

#include "platform/core/log.hpp"
#include "platform/storage/data_folder.hpp"

namespace pelvanto {
namespace {

namespace fs = std::filesystem;

using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// The value column has no type on purpose: SQLite then converts nothing, and 2.0 comes back as a
// float rather than an integer.
constexpr const char* kSchema =
    "CREATE TABLE preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
    "CREATE TABLE seal (checksum INTEGER);";

Database OpenInMemory() {
  sqlite3* database = nullptr;
  sqlite3_open(":memory:", &database);
  return {database, sqlite3_close};
}

Statement Prepare(const Database& database, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr);
  return {statement, sqlite3_finalize};
}

bool Execute(const Database& database, const char* sql) {
  return sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// SQLite notices a broken structure, but not a changed byte inside a value.
std::int64_t Checksum(const PreferenceMap& values) {
  std::uint64_t hash = 0xCBF29CE484222325;
  const auto mix = [&](std::uint64_t word) { hash = (hash ^ word) * 0x100000001B3; };
  const auto mix_text = [&](const std::string& text) {
    // The length goes in first to mark where a text ends; otherwise bytes could move between
    // neighbouring texts unnoticed.
    mix(text.size());
    for (const unsigned char byte : text) mix(byte);
  };
  for (const auto& [key, value] : values) {
    mix_text(key);
    // The type is part of the sum, so the integer 0 and the float 0 differ.
    mix(value.index());
    if (const int* whole = std::get_if<int>(&value)) mix(std::uint32_t(*whole));
    // Both zeros mix as 0, because SQLite does not keep the sign of a negative zero and the sum
    // must match after loading.
    if (const float* real = std::get_if<float>(&value)) mix(*real == 0 ? 0 : std::bit_cast<std::uint32_t>(*real));
    if (const std::string* text = std::get_if<std::string>(&value)) mix_text(*text);
  }
  // SQLite's integers are signed, so the same 64 bits are stored as a signed number.
  return std::int64_t(hash);
}

std::string ColumnText(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  // The byte count is asked for after the text, as it describes the converted text, and it keeps
  // any NUL inside the value.
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

PreferenceValue ColumnValue(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER: return sqlite3_column_int(row, column);
    case SQLITE_FLOAT: return float(sqlite3_column_double(row, column));
    default: return ColumnText(row, column);
  }
}

void Bind(sqlite3_stmt* statement, int place, int value) { sqlite3_bind_int(statement, place, value); }
// Widening a float to double is exact, so ColumnValue narrows it back to the same bits and the
// checksum holds.
void Bind(sqlite3_stmt* statement, int place, float value) { sqlite3_bind_double(statement, place, value); }
void Bind(sqlite3_stmt* statement, int place, const std::string& value) {
  // SQLITE_STATIC means that SQLite does not copy the text; it must stay alive until the statement
  // has run. Encode binds straight from the caller's map for this reason.
  sqlite3_bind_text(statement, place, value.data(), int(value.size()), SQLITE_STATIC);
}

// The bytes are taken by value because SQLite reads the database in place from this buffer. As a
// parameter it outlives the connection declared inside.
std::optional<PreferenceMap> Decode(std::string bytes) {
  const Database database = OpenInMemory();
  if (sqlite3_deserialize(database.get(), "main", reinterpret_cast<unsigned char*>(bytes.data()), std::ssize(bytes),
                          std::ssize(bytes), SQLITE_DESERIALIZE_READONLY) != SQLITE_OK) {
    return std::nullopt;
  }
  // Declared after the database so that they are finalized before it closes; sqlite3_close refuses
  // while statements remain.
  const Statement rows = Prepare(database, "SELECT key, value FROM preferences");
  const Statement seal = Prepare(database, "SELECT checksum FROM seal");
  if (!rows || !seal || sqlite3_step(seal.get()) != SQLITE_ROW) return std::nullopt;

  PreferenceMap values;
  while (sqlite3_step(rows.get()) == SQLITE_ROW) values[ColumnText(rows.get(), 0)] = ColumnValue(rows.get(), 1);
  // The loop above also ends when a row cannot be read. The rows missing after that change the
  // sum, so a partly read file is rejected too.
  if (Checksum(values) != sqlite3_column_int64(seal.get(), 0)) return std::nullopt;
  return values;
}

std::optional<std::string> Encode(const PreferenceMap& values) {
  const Database database = OpenInMemory();
  if (!Execute(database, kSchema) || !Execute(database, "BEGIN")) return std::nullopt;
  const Statement insert = Prepare(database, "INSERT INTO preferences VALUES (?, ?)");
  for (const auto& [key, value] : values) {
    Bind(insert.get(), 1, key);
    std::visit([&](const auto& held) { Bind(insert.get(), 2, held); }, value);
    if (sqlite3_step(insert.get()) != SQLITE_DONE) return std::nullopt;
    // A statement must be reset before it can take the next pair of values.
    sqlite3_reset(insert.get());
  }
  const Statement seal = Prepare(database, "INSERT INTO seal VALUES (?)");
  sqlite3_bind_int64(seal.get(), 1, Checksum(values));
  if (sqlite3_step(seal.get()) != SQLITE_DONE || !Execute(database, "COMMIT")) return std::nullopt;

  sqlite3_int64 size = 0;
  // The serialized copy belongs to the caller and has to be released with sqlite3_free.
  const std::unique_ptr<unsigned char, decltype(&sqlite3_free)> bytes(
      sqlite3_serialize(database.get(), "main", &size, 0), sqlite3_free);
  if (!bytes) return std::nullopt;
  return std::string(bytes.get(), bytes.get() + size);
}

fs::path FreeNameBeside(const fs::path& file) {
  std::error_code error;
  // Counts up to the first unused name, so a second damaged file becomes "damaged-2" and the first
  // is kept.
  for (int number = 1;; ++number) {
    fs::path name = fmt::format("{}.damaged-{}", file.string(), number);
    if (!fs::exists(name, error)) return name;
  }
}

}  // namespace

PreferenceFile::PreferenceFile(const fs::path& folder)
    : store_(folder / "preferences.db"), copy_(folder / "preferences-copy.db") {}

PreferenceMap PreferenceFile::Load() {
  if (auto values = LoadOrSetAside(store_)) return *std::move(values);
  return LoadOrSetAside(copy_).value_or(PreferenceMap());
}

std::optional<PreferenceMap> PreferenceFile::LoadOrSetAside(const fs::path& file) {
  std::error_code error;
  if (!fs::exists(file, error)) return std::nullopt;
  std::optional<std::string> bytes = ReadFile(file);
  // A file that cannot be read is handled like one that fails its checksum: both are set aside.
  if (auto values = bytes ? Decode(*std::move(bytes)) : std::nullopt) return values;

  const fs::path aside = FreeNameBeside(file);
  fs::rename(file, aside, error);
  if (error) {
    in_the_way_ = true;
    Log::Error("{} is damaged and cannot be set aside: {}", file.string(), error.message());
  } else {
    Log::Warning("{} is damaged; it is now {}", file.string(), aside.string());
  }
  return std::nullopt;
}

bool PreferenceFile::Store(const PreferenceMap& values) {
  const std::optional<std::string> bytes = in_the_way_ ? std::nullopt : Encode(values);
  if (!bytes) Log::Error("The preferences cannot be saved to {}", store_.string());
  if (!bytes || !WriteFileAtomically(store_, *bytes)) return false;
  // Starts once the main file is safely on the disk, so an interruption at any point leaves at
  // least one of the two whole.
  WriteFileAtomically(copy_, *bytes);  // The save stands even if its copy fails.
  return true;
}

}  // namespace pelvanto
