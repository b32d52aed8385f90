#pragma once

#include <cstdint>

namespace pelvanto {

/// The first byte of a message between two games, and what follows it.
enum class MessageKind : std::uint8_t {
  kPing,     ///< The sender's clock.
  kPong,     ///< That clock again, then the answerer's.
  kCall,     ///< Object, component, call, arguments.
  kLoaded,   ///< To the server: the scene's serial number.
  kWelcome,  ///< From here on, from the server only. The client's id and the server's time.
  kLoad,     ///< The scene's serial number and name.
  kSpawn,    ///< Object, owner, template, position, rotation.
  kDespawn,  ///< Object.
};

}  // namespace pelvanto
