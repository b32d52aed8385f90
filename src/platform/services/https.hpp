#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/routine.hpp"
#include "platform/scene/system.hpp"

namespace pelvanto {

using Form = std::vector<std::pair<std::string, std::string>>;

struct WebReply {
  /// The transfer completed, and its status is not an error.
  bool answered() const { return error.empty(); }

  bool done = false;
  long status = 0;
  /// Valid UTF-8.
  std::string body;
  std::string error;
  /// Where the server was found, in numbers.
  std::string address;
};

/// Form posts to the game's server (PELVANTO_SERVER), whose certificate is always verified. No frame waits for one.
class Https : public System {
 public:
  explicit Https(World&);
  /// Gives what is still under way a moment to get out.
  ~Https() override;

  /// Seconds after which a request fails.
  double time_limit = 12;

  /// The request goes on whether or not anyone keeps its reply.
  std::shared_ptr<const WebReply> Begin(const std::string& path, const Form& form);
  /// The same, to be awaited.
  Routine Post(std::string path, Form form, WebReply& reply);

  void BeginFrame() override;

 private:
  struct Transfer;

  void* multi_;
  std::map<void*, std::unique_ptr<Transfer>> transfers_;
};

}  // namespace pelvanto
