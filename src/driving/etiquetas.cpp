/*
 * Tells cars from other objects by tag, the computers' through a shared check.
 */
#include "driving/etiquetas.hpp"

#include "platform/scene/object.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto {

bool EsCoche(const Object& objeto) { return objeto.tag() == kTagPlayer || VariablesGlobales::ComprobarTagIA(objeto); }

}  // namespace pelvanto
