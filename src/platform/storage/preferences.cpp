/*
 * Holds all preferences in memory, in variables shared by the whole program, and writes them out
 * as one file on Save. Open must come first for anything to reach the disk; setters merely mark
 * the contents as changed. While a Batch exists, Save puts off the writing until the last one
 * ends.
 */
#include "platform/storage/preferences.hpp"

#include <cmath>
#include <utility>

#include "platform/storage/preference_file.hpp"

namespace pelvanto {
namespace {

PreferenceMap values;
std::optional<PreferenceFile> file;
bool changed = false;
int open_batches = 0;

template <class T>
const T* Find(std::string_view key) {
  const auto found = values.find(key);
  // A value of another type yields null as well, so GetFloat on a stored integer returns the
  // fallback.
  return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

void Set(std::string_view key, PreferenceValue value) {
  const auto found = values.find(key);
  // Comparing variants compares the type too: 1 over 1 changes nothing, while 1.0 over 1 does.
  if (found != values.end() && found->second == value) return;
  values.insert_or_assign(std::string(key), std::move(value));
  changed = true;
}

}  // namespace

void Preferences::Open(const std::filesystem::path& folder) {
  values = file.emplace(folder).Load();
  changed = false;
}

void Preferences::Close() {
  // Changes not yet saved are dropped here, so Save has to come before.
  values.clear();
  file.reset();
  changed = false;
}

int Preferences::GetInt(std::string_view key, int fallback) {
  const int* value = Find<int>(key);
  return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
  const float* value = Find<float>(key);
  return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }

void Preferences::SetFloat(std::string_view key, float value) {
  // SQLite cannot hold a value that is not a number.
  std::isnan(value) ? Delete(key) : Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

bool Preferences::Has(std::string_view key) { return values.contains(key); }

void Preferences::Delete(std::string_view key) { changed |= values.erase(std::string(key)) > 0; }

std::vector<std::string> Preferences::Keys() {
  std::vector<std::string> keys;
  for (const auto& [key, value] : values) keys.push_back(key);
  return keys;
}

bool Preferences::Save() {
  // True here means that nothing failed, not that anything was written.
  if (!changed || !file || open_batches > 0) return true;
  // A failed write leaves the mark set, so the next Save tries again.
  changed = !file->Store(values);
  return !changed;
}

Preferences::Batch::Batch() { ++open_batches; }

Preferences::Batch::~Batch() {
  // Lowered before saving, or the last batch would block its own Save. With two nested batches,
  // the inner one leaves 1 and writes nothing; the outer one leaves 0 and writes.
  --open_batches;
  Save();
}

}  // namespace pelvanto
