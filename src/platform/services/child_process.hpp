#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace pelvanto {

/// Another program, found on the PATH and run without a shell. Nothing here waits for it to do its work.
class ChildProcess {
 public:
  enum class Kind {
    kOwned,     ///< Its output is collected, and it is ended with this object.
    kDetached,  ///< Left to run, even after the game has ended.
  };

  ChildProcess(std::vector<std::string> arguments, Kind kind);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  /// False when the program is not installed.
  bool started() const { return started_; }
  /// True once it has ended, or if it never started.
  bool Poll();
  bool succeeded() const { return succeeded_; }
  const std::string& output() const { return output_; }

 private:
  void ReadOutput();

  Kind kind_;
  pid_t pid_ = 0;  // 0 when it is not running.
  int pipe_ = -1;
  bool started_ = false;
  bool succeeded_ = false;
  std::string output_;
};

}  // namespace pelvanto
