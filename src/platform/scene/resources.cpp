#include "platform/scene/resources.hpp"

#include <map>
#include <utility>

#include "platform/core/string_map.hpp"

namespace pelvanto {
namespace {

struct Entry {
  std::function<std::shared_ptr<void>()> make;
  std::shared_ptr<void> asset;
};

std::map<std::type_index, StringMap<Entry>> entries_by_type;

}  // namespace

void Resources::RegisterMaker(std::type_index type, std::string path, Maker make) {
  entries_by_type[type][std::move(path)] = {std::move(make), nullptr};
}

std::shared_ptr<void> Resources::Fetch(std::type_index type, std::string_view path, const Maker* fallback) {
  StringMap<Entry>& entries = entries_by_type[type];
  auto found = entries.find(path);
  if (found == entries.end()) {
    if (!fallback) return nullptr;
    found = entries.try_emplace(std::string(path)).first;
  }
  Entry& entry = found->second;  // Stays where it is if the maker loads others.
  const Maker* make = entry.make ? &entry.make : fallback;
  if (!entry.asset && make) entry.asset = (*make)();
  return entry.asset;
}

void Resources::UnloadUnused() {
  // Freeing a material can leave its textures unused, so go round until nothing more is freed.
  for (bool freed = true; std::exchange(freed, false);) {
    for (auto& [type, entries] : entries_by_type) {
      for (auto& [path, entry] : entries) {
        if (entry.asset.use_count() != 1) continue;
        entry.asset.reset();
        freed = true;
      }
    }
  }
}

void Resources::Clear() { entries_by_type.clear(); }

}  // namespace pelvanto
