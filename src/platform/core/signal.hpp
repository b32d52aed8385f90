#pragma once

#include <functional>
#include <list>
#include <utility>

#include "platform/core/handle.hpp"

namespace pelvanto {

/// An event with any number of listeners, called in the order they subscribed. A subscription ends with its owner.
template <class... Args>
class Signal {
 public:
  void Subscribe(const Tracked* owner, std::function<void(Args...)> listener) {
    DropEnded();
    subscriptions_.push_back({owner, std::move(listener)});
  }

  /// Calls a member function of the owner: `on_click.Subscribe(&menu, &Menu::Close)`.
  template <class Owner, class Base, class... Params>
  void Subscribe(Owner* owner, void (Base::*method)(Params...)) {
    Subscribe(owner, [owner, method](Args... args) { (owner->*method)(args...); });
  }

  void Unsubscribe(const Tracked* owner) {
    for (Subscription& subscription : subscriptions_) {
      if (subscription.owner.get() == owner) subscription.owner = nullptr;
    }
  }

  void Clear() {
    for (Subscription& subscription : subscriptions_) subscription.owner = nullptr;
  }

  /// Listeners may subscribe and unsubscribe while they are called; new ones hear the next event.
  void Emit(Args... args) {
    const Emitting guard(emitting_);
    auto subscription = subscriptions_.begin();
    for (auto left = subscriptions_.size(); left > 0; --left, ++subscription) {
      if (subscription->owner) subscription->listener(args...);
    }
  }

 private:
  struct Subscription {
    Handle<const Tracked> owner;
    std::function<void(Args...)> listener;
  };

  struct Emitting {
    explicit Emitting(int& depth) : depth_(++depth) {}
    ~Emitting() { --depth_; }
    int& depth_;
  };

  void DropEnded() {
    if (emitting_ == 0) subscriptions_.remove_if([](const Subscription& subscription) { return !subscription.owner; });
  }

  std::list<Subscription> subscriptions_;
  int emitting_ = 0;
};

}  // namespace pelvanto
