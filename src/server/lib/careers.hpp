#pragma once

#include <mutex>
#include <nlohmann/json.hpp>

#include "server/lib/database.hpp"
#include "server/lib/request.hpp"

namespace pelvanto::server {

/// Saved progress and lap records, each under a device's code. Only a code's hash is kept. Thread-safe.
class Careers {
 public:
  explicit Careers(const std::filesystem::path& folder);

  /// "check", "download" and "upload".
  std::string CloudSave(const Request& request);
  /// "subir_tiempo" and "get_top".
  std::string LapRecords(const Request& request);
  /// From now on the code's progress can be read but not changed. False when nothing is saved under it.
  bool Lock(const std::string& code);

 private:
  struct Account {
    std::string user_id;
    std::string progress;
    int locked = 0;
  };

  std::optional<Account> Find(const std::string& code);
  nlohmann::json Check(const Request& request);
  nlohmann::json Download(const Request& request);
  nlohmann::json Upload(const Request& request);
  std::string RecordLap(const Request& request);
  nlohmann::json BestLaps(const Request& request);

  std::mutex mutex_;
  Database database_;
};

}  // namespace pelvanto::server
