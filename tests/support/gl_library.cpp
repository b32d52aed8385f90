// Under the address sanitizer only. The GL driver keeps a few allocations of its own to the end of the process; once it
// is unloaded with the last window, the leak checker finds them with no name to them. Held loaded, they stay
// reachable. In Debian's Mesa every driver name is the same file.
#if defined(__SANITIZE_ADDRESS__)

#include <dlfcn.h>

#include <climits>
#include <string>

namespace {

bool HoldDriverLoaded() {
  void* egl = dlopen("libEGL.so.1", RTLD_NOW | RTLD_NODELETE);
  char folder[PATH_MAX] = "";
  if (!egl || dlinfo(egl, RTLD_DI_ORIGIN, folder) != 0) return false;
  return dlopen((std::string(folder) + "/dri/swrast_dri.so").c_str(), RTLD_NOW | RTLD_NODELETE) != nullptr;
}

[[maybe_unused]] const bool driver_held = HoldDriverLoaded();

}  // namespace

#endif
