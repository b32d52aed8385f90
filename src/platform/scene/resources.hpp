#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace pelvanto {

/// Shared assets (textures, materials, meshes, clips, templates) by path. Each is made on first use by the maker
/// registered for it, and kept until it is unloaded. Main thread only.
class Resources {
 public:
  template <class T>
  static void Register(std::string path, std::function<std::shared_ptr<T>()> make) {
    RegisterMaker(typeid(T), std::move(path), std::move(make));
  }

  /// Null when nothing of that type is registered at `path`.
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path) {
    return std::static_pointer_cast<T>(Fetch(typeid(T), path, nullptr));
  }

  /// The asset kept at `path`, made by `make` if there is none. For art that only its own maker asks for.
  template <class T>
  static std::shared_ptr<T> Cached(std::string_view path, std::function<std::shared_ptr<T>()> make) {
    const Maker maker = std::move(make);
    return std::static_pointer_cast<T>(Fetch(typeid(T), path, &maker));
  }

  /// Frees every asset that nothing else holds.
  static void UnloadUnused();
  /// Forgets every asset and maker.
  static void Clear();

 private:
  using Maker = std::function<std::shared_ptr<void>()>;

  static void RegisterMaker(std::type_index type, std::string path, Maker make);
  static std::shared_ptr<void> Fetch(std::type_index type, std::string_view path, const Maker* fallback);
};

}  // namespace pelvanto
