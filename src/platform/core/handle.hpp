#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace pelvanto {

namespace detail {

/// A place in the table of living things. Slots are reused but never freed; each new tenant has a new generation.
struct Slot {
  std::uint64_t generation = 0;
  Slot* next_free = nullptr;
};

[[noreturn]] void ThrowEmptyHandle(const char* where);

}  // namespace detail

/// Something that a Handle can point at. Main thread only.
class Tracked {
 public:
  Tracked();
  virtual ~Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

 private:
  template <class>
  friend class Handle;
  detail::Slot* slot_;
};

/// A pointer that reads as empty once its target is gone. It is the only way to keep an object or a component from one
/// frame to the next. `T` may be incomplete where the handle is declared.
///
/// Going through an empty handle throws; the world logs that as an error and carries on with the next hook.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Handle(U* target) {
    if (!target) return;
    target_ = target;
    slot_ = static_cast<const Tracked*>(target)->slot_;
    generation_ = slot_->generation;
  }
  template <class U>
  requires std::is_convertible_v<U*, T*> Handle(U& target) : Handle(&target) {}

  T* get() const { return slot_ && slot_->generation == generation_ ? target_ : nullptr; }
  operator T*() const { return get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    T* target = get();
    if (!target) [[unlikely]]
      detail::ThrowEmptyHandle(__PRETTY_FUNCTION__);
    return target;
  }

 private:
  T* target_ = nullptr;
  const detail::Slot* slot_ = nullptr;
  std::uint64_t generation_ = 0;
};

}  // namespace pelvanto
