#pragma once

#include <array>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/storage/preferences.hpp"

namespace pelvanto {

/// A key's text with its indices filled in, built on the stack so that a read allocates nothing.
class NombreClave {
 public:
  template <class... Indices>
  explicit NombreClave(std::string_view patron, Indices... indices) {
    Rellenar(patron, {int(indices)...});
  }
  operator std::string_view() const { return {texto_.data(), longitud_}; }

 private:
  void Rellenar(std::string_view patron, std::initializer_list<int> indices);

  std::array<char, 128> texto_;
  std::size_t longitud_ = 0;
};

/// A number in the preferences store. Each {} in `patron` takes one index. A stored value outside `minimo`..`maximo`
/// reads as the default, so a damaged store cannot send an index out of its table.
template <class T>
struct ClaveGuardada {
  std::string_view patron;
  T predeterminado = 0;
  T minimo = std::numeric_limits<T>::lowest();
  T maximo = std::numeric_limits<T>::max();

  template <class... Indices>
  T Leer(Indices... indices) const {
    const NombreClave nombre(patron, indices...);
    if constexpr (std::is_integral_v<T>) {
      return Validar(Preferences::GetInt(nombre, predeterminado));
    } else {
      return Validar(Preferences::GetFloat(nombre, predeterminado));
    }
  }

  constexpr T Validar(T valor) const { return valor >= minimo && valor <= maximo ? valor : predeterminado; }

  /// Durable at the store's next save.
  template <class... Indices>
  void Escribir(T valor, Indices... indices) const {
    const NombreClave nombre(patron, indices...);
    if constexpr (std::is_integral_v<T>) {
      Preferences::SetInt(nombre, valor);
    } else {
      Preferences::SetFloat(nombre, valor);
    }
  }

  /// For a key whose default depends on its index.
  constexpr ClaveGuardada ConPredeterminado(T valor) const { return {patron, valor, minimo, maximo}; }
};

using ClaveEntera = ClaveGuardada<int>;
using ClaveReal = ClaveGuardada<float>;

/// A key whose value is an index into a table of `total` entries.
constexpr ClaveEntera ClaveIndice(std::string_view patron, int total, int predeterminado = 0) {
  return {patron, predeterminado, 0, total - 1};
}

}  // namespace pelvanto
