/*
 * Starts a program with posix_spawnp and follows it without blocking: Poll gathers what has come
 * through the pipe and reaps the child once it has ended. pid_ then drops to 0, so the destructor
 * neither kills nor waits for a number that may have passed to another process.
 */
#include "platform/services/child_process.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace pelvanto {

ChildProcess::ChildProcess(std::vector<std::string> arguments, Kind kind) : kind_(kind) {
  int ends[2] = {-1, -1};
  if (kind == Kind::kOwned && pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return;
  pipe_ = ends[0];

  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The copy on standard output lacks the close-on-exec flag that both pipe ends carry, so it
  // survives into the program.
  if (kind == Kind::kOwned) posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  // A browser must not keep the game's sockets and files open.
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  started_ = posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);

  if (!started_) pid_ = 0;
  if (ends[1] >= 0) close(ends[1]);
}

ChildProcess::~ChildProcess() {
  if (pid_ != 0 && kind_ == Kind::kOwned) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (pipe_ >= 0) close(pipe_);
}

bool ChildProcess::Poll() {
  if (pid_ == 0) return true;
  int status = 0;
  const pid_t ended = waitpid(pid_, &status, WNOHANG);
  // Read after the wait, so that what the child wrote just before it ended is still collected.
  ReadOutput();
  if (ended == 0) return false;
  succeeded_ = ended == pid_ && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  pid_ = 0;
  return true;
}

void ChildProcess::ReadOutput() {
  if (pipe_ < 0) return;
  char buffer[4096];
  for (ssize_t count; (count = read(pipe_, buffer, sizeof buffer)) > 0;) output_.append(buffer, count);
}

}  // namespace pelvanto
