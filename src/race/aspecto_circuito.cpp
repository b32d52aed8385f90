/*
 * Finds a circuit's scenery indices by scanning a fixed table for its exact scene name.
 */
#include "race/aspecto_circuito.hpp"

#include <algorithm>

namespace pelvanto {
namespace {

// The columns after the name are torre_pitlane, base_focos and asfalto. Each number indexes a list
// held by the component that uses it, so a new value needs an entry there; {} means no choice.
constexpr AspectoCircuito kAspectos[] = {
    {"CIRCUITO_AUSTRIA", 2, 0, 0},   {"CIRCUITO_GB", {}, {}, 1},         {"CIRCUITO_BAHRAIN", 2, 0, 0},
    {"CIRCUITO_ABU_DHABI", 0, 2, 2}, {"CIRCUITO_ITALIA", 1, 1, 1},       {"CIRCUITO_MONACO", 2, 0, 0},
    {"CIRCUITO_SPAIN", 0, 5, 2},     {"CIRCUITO_ARABIA_SAUDI", 1, 1, 2}, {"CIRCUITO_MEXICO", 1, 1, 2},
    {"CIRCUITO_MIAMI", 3, 3, 0},     {"CIRCUITO_HUNGRIA", 2, 0, 2},      {"CIRCUITO_BELGICA", 0, 5, 2},
    {"CIRCUITO_CANADA", 2, 0, 2},    {"CIRCUITO_SINGAPUR", 1, 1, 0},     {"CIRCUITO_AUSTRALIA", 0, 4, 2},
    {"CIRCUITO_QATAR", 3, 3, 2},     {"CIRCUITO_CHINA", 3, 3, 0},        {"CIRCUITO_USA", 3, 3, 2},
    {"CIRCUITO_BRASIL", 0, 4, 1},    {"CIRCUITO_VEGAS", 3, 3, 0},        {"CIRCUITO_BATHURST", {}, {}, 1},
    {"CIRCUITO_MALASIA", 3, 3, 2},
};

}  // namespace

AspectoCircuito AspectoDe(std::string_view escena) {
  const auto aspecto = std::ranges::find(kAspectos, escena, &AspectoCircuito::escena);
  // An unlisted scene yields three empty optionals, so callers need test only the field they use.
  return aspecto == std::end(kAspectos) ? AspectoCircuito{} : *aspecto;
}

}  // namespace pelvanto
