#include "rig/lib/shot.hpp"

#include "rig/lib/session.hpp"

namespace pelvanto::rig {

Report Shot(const Options& options, const ShotOptions& shot) {
  Session session(options, Session::Picture::kOffscreen);
  session.Load(shot.scene);
  session.Run(shot.at);
  session.SavePicture(shot.out);
  return {{"file", shot.out}, {"log_errors", session.log_errors()}};
}

}  // namespace pelvanto::rig
