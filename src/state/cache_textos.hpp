#pragma once

#include <algorithm>
#include <array>
#include <string>

namespace pelvanto {

/// Texts made once at start-up, so that a label that changes every frame never formats a number.
template <int kEntradas>
class CacheTextos {
 public:
  /// An index beyond either end gives the entry at that end.
  const std::string& operator[](int indice) const { return textos_[std::clamp(indice, 0, kEntradas - 1)]; }
  static constexpr int size() { return kEntradas; }

  template <class Formato>
  void Rellenar(Formato formato) {
    for (int i = 0; i < kEntradas; ++i) textos_[i] = formato(i);
  }

 private:
  std::array<std::string, kEntradas> textos_;
};

}  // namespace pelvanto
