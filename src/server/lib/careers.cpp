/*
 * Answers the cloud-save and lap-record requests from one SQLite database. The two public request
 * methods take the mutex, choose a handler by the request's action and return its reply as text;
 * the private handlers rely on that lock and take none themselves. A code is hashed before it
 * reaches a query, and Find turns it into the account that the other handlers work on. Lap rows
 * point to accounts, so a lap can be stored only for a code that has already uploaded progress.
 */
#include "server/lib/careers.hpp"

#include <fmt/format.h>
#include <openssl/sha.h>

#include "platform/core/utf8.hpp"

namespace pelvanto::server {
namespace {

using nlohmann::json;

constexpr std::size_t kLongestCode = 128;
constexpr std::size_t kLongestName = 40;  // Characters.
constexpr int kLastCircuit = 24;
constexpr double kShortestLap = 0.001, kLongestLap = 1e6;  // s
constexpr int kRecordsListed = 50;

// Runs at every start. A table that exists is left as it is, so a column changed here does not
// reach an existing database. The primary key of laps allows an account one row for each circuit
// and penalties setting, which RecordLap's upsert depends on.
constexpr const char* kSchema = R"(
  CREATE TABLE IF NOT EXISTS accounts (
    id INTEGER PRIMARY KEY AUTOINCREMENT, code_hash TEXT NOT NULL UNIQUE, name TEXT NOT NULL, progress TEXT NOT NULL,
    locked INTEGER NOT NULL DEFAULT 0);
  CREATE TABLE IF NOT EXISTS laps (
    account INTEGER NOT NULL REFERENCES accounts, circuit INTEGER NOT NULL, penalties INTEGER NOT NULL,
    seconds REAL NOT NULL, day TEXT NOT NULL, PRIMARY KEY (circuit, penalties, account));)";

// A code is a random UUID, so there is no dictionary that a slow or salted hash would have to hold off.
std::string Hash(const std::string& code) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
  SHA256(reinterpret_cast<const unsigned char*>(code.data()), code.size(), digest.data());
  // The format applies to each byte in turn, so the 32 bytes give 64 digits: 0x0a and 0xff become
  // "0aff". Without the padding, different digests could give the same text.
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

// Gives the 1 or 0 stored in the penalties column. Any other text, including an empty one, gives
// no value, which the callers refuse.
std::optional<int> Switch(const std::string& text) {
  return text == "true" ? 1 : text == "false" ? std::optional(0) : std::nullopt;
}

}  // namespace

Careers::Careers(const std::filesystem::path& folder) : database_(folder / "careers.db", kSchema) {}

std::string Careers::CloudSave(const Request& request) {
  // Held for the whole request, so Lock cannot slip in between Upload's look at the locked flag
  // and its write.
  const std::lock_guard lock(mutex_);
  const std::string& action = request.Text("action");
  if (action == "check") return Check(request).dump();
  if (action == "download") return Download(request).dump();
  if (action == "upload") return Upload(request).dump();
  throw Refusal(Refusal::kBadRequest, "Unknown action.");
}

std::string Careers::LapRecords(const Request& request) {
  const std::lock_guard lock(mutex_);
  const std::string& action = request.Text("action");
  if (action == "subir_tiempo") return RecordLap(request);
  if (action == "get_top") return BestLaps(request).dump();
  throw Refusal(Refusal::kBadRequest, "Unknown action.");
}

bool Careers::Lock(const std::string& code) {
  const std::lock_guard lock(mutex_);
  // RETURNING yields a row for a matched account, so an empty result means an unknown code.
  // Locking a code twice still returns true.
  return !database_.Run("UPDATE accounts SET locked = 1 WHERE code_hash = ? RETURNING id", {Hash(code)}).empty();
}

std::optional<Careers::Account> Careers::Find(const std::string& code) {
  const auto rows = database_.Run("SELECT id, progress, locked FROM accounts WHERE code_hash = ?", {Hash(code)});
  // Columns arrive as text, hence the comparison with "1"; the result is kept as an int so that
  // replies carry 0 or 1.
  return rows.empty() ? std::nullopt : std::optional<Account>({rows[0][0], rows[0][1], rows[0][2] == "1"});
}

json Careers::Check(const Request& request) {
  const std::optional<Account> account = Find(request.Text("codigo"));
  if (!account) return {{"status", "error"}, {"message", "Unknown code."}, {"codigo_bloqueado", 0}};
  return {{"status", "success"}, {"message", "Known code."}, {"codigo_bloqueado", account->locked}};
}

json Careers::Download(const Request& request) {
  const std::optional<Account> found = Find(request.Text("codigo"));
  // An unknown code falls back to a default Account, so the reply has the same fields with an
  // empty id, empty progress and locked 0.
  const Account account = found.value_or(Account());
  return {{"success", found.has_value()},
          {"codigo_bloqueado", account.locked},
          {"user_id", account.user_id},
          {"datos", account.progress}};
}

json Careers::Upload(const Request& request) {
  // Here success is the text "true" or "false", whereas Download sends a JSON boolean.
  const auto reply = [](bool saved, const std::string& user_id, const char* message, int locked) {
    return json{{"success", saved ? "true" : "false"},
                {"user_id", user_id},
                {"mensaje", message},
                {"codigo_bloqueado", locked}};
  };
  const std::string &code = request.Text("codigo"), &progress = request.Text("datos");
  // The brace rules out arrays, bare values and leading blanks, and accept checks the syntax
  // without throwing. The progress must also equal its repaired form, because Download sends it
  // inside a JSON string and dump throws on invalid UTF-8.
  const bool is_object = progress.starts_with('{') && progress == utf8::Repair(progress) && json::accept(progress);
  if (code.empty() || code.size() > kLongestCode || !is_object) return reply(false, "", "Bad code or progress.", 0);

  const std::string name = utf8::Left(request.Text("nombre_usuario"), kLongestName);
  if (const std::optional<Account> account = Find(code)) {
    if (account->locked) return reply(false, account->user_id, "The code is locked.", 1);
    database_.Run("UPDATE accounts SET name = ?, progress = ? WHERE id = ?", {name, progress, account->user_id});
  } else {
    database_.Run("INSERT INTO accounts (code_hash, name, progress) VALUES (?, ?, ?)", {Hash(code), name, progress});
  }
  // Looks the account up again because a new one gets its id from the insert.
  return reply(true, Find(code)->user_id, "Saved.", 0);
}

// The game takes any reply with "success" in it as a confirmation, so a refusal never repeats what it was sent.
std::string Careers::RecordLap(const Request& request) {
  // The user_id must belong to the same account as the code; a known code with another id gets the
  // same answer as an unknown code.
  const std::optional<Account> account = Find(request.Text("codigo"));
  if (!account || account->user_id != request.Text("user_id")) return "error: unknown user or code";
  if (account->locked) return "error: the code is locked";
  const auto circuit = request.Number("circuito", 0, kLastCircuit);
  const auto seconds = request.Number("tiempo", kShortestLap, kLongestLap);
  const auto penalties = Switch(request.Text("penalizaciones_activadas"));
  if (!circuit || !seconds || !penalties) return "error: bad lap";

  // Keeps the best lap. With 62.4 stored, 61.9 replaces both time and day, while 63.0 leaves the
  // row alone; an equal time keeps the earlier day. All three cases are answered with success.
  database_.Run(
      "INSERT INTO laps VALUES (?, ?, ?, ?, date('now')) "
      "ON CONFLICT DO UPDATE SET seconds = excluded.seconds, day = excluded.day WHERE excluded.seconds < seconds",
      {account->user_id, *circuit, *penalties, *seconds});
  return "success";
}

json Careers::BestLaps(const Request& request) {
  const auto circuit = request.Number("circuito", 0, kLastCircuit);
  const auto penalties = Switch(request.Text("penalizaciones"));
  if (!circuit || !penalties) throw Refusal(Refusal::kBadRequest, "Bad circuit or penalties setting.");

  json list = json::array();
  // Equal times are listed by earlier day, then lower account id, so the order is stable between
  // calls.
  for (const Database::Row& row : database_.Run("SELECT id, name, seconds, day FROM laps JOIN accounts ON id = account "
                                                "WHERE circuit = ? AND penalties = ? ORDER BY seconds, day, id LIMIT ?",
                                                {*circuit, *penalties, kRecordsListed})) {
    list.push_back({{"user_id", row[0]},
                    {"nombre_usuario", row[1]},
                    {"tiempo", std::stod(row[2])},
                    {"circuito", *circuit},
                    {"fecha", row[3]}});
  }
  return {{"lista", list}};
}

}  // namespace pelvanto::server
