/*
 * Hands out the slots by which handles notice that their target is gone. Slots pass between a
 * growing table and a free list, with no locking.
 */
#include "platform/core/handle.hpp"

#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pelvanto {
namespace {

detail::Slot* first_free_slot = nullptr;

detail::Slot* TakeSlot() {
  // Never destroyed: static handles may be read while the process exits.
  static auto* const slots = new std::deque<detail::Slot>;
  if (!first_free_slot) return &slots->emplace_back();
  detail::Slot* slot = first_free_slot;
  first_free_slot = slot->next_free;
  return slot;
}

}  // namespace

void detail::ThrowEmptyHandle(const char* where) {
  const std::string_view signature = where;
  throw std::logic_error("empty handle " +
                         std::string(signature.substr(std::min(signature.find('['), signature.size()))));
}

Tracked::Tracked() : slot_(TakeSlot()) {}

Tracked::~Tracked() {
  // This alone empties every handle to the object, since their stored generation no longer
  // matches.
  ++slot_->generation;
  slot_->next_free = first_free_slot;
  first_free_slot = slot_;
}

}  // namespace pelvanto
