#pragma once

#include <cstdlib>
#include <fstream>
#include <string>

#include "rig/lib/temporary_folder.hpp"

namespace pelvanto {

/// While it lives, the only programs on the PATH are the shell scripts installed here.
class FakePrograms {
 public:
  FakePrograms() : real_path_(std::getenv("PATH")) { setenv("PATH", folder_.path().c_str(), 1); }
  ~FakePrograms() { setenv("PATH", real_path_.c_str(), 1); }

  void Install(const std::string& name, const std::string& script) const {
    std::ofstream(File(name)) << "#!/bin/sh\nPATH='" << real_path_ << "'\ncd '" << File("").string() << "'\n"
                              << script << '\n';
    std::filesystem::permissions(File(name), std::filesystem::perms::owner_all);
  }

  /// In the folder that the scripts run in.
  std::filesystem::path File(const std::string& name) const { return folder_.path() / name; }

 private:
  TemporaryFolder folder_;
  std::string real_path_;
};

}  // namespace pelvanto
