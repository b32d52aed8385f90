# Compiles assets/texts/ into the game, and declares each interface key of the Spanish file as a member of ClavesTexto,
# so that the compiler checks the name of every text that the code asks for.
set(text_files)
foreach(language es en pt id fr it de)
  set(file ${PROJECT_SOURCE_DIR}/assets/texts/${language}.json)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  file(READ ${file} json_${language})
  string(APPEND text_files "R\"json(${json_${language}})json\",\n")
endforeach()

string(JSON interface GET "${json_es}" interface)
string(REGEX MATCHALL "\n *\"[A-Za-z0-9_]+\" *:" keys "${interface}")
list(TRANSFORM keys REPLACE "[\n \":]" "")
set(text_declarations)
set(text_definitions)
foreach(key ${keys})
  string(APPEND text_declarations "  static const std::string& ${key};\n")
  string(APPEND text_definitions "const std::string& ClavesTexto::${key} = TextoJuego::Buscar(\"${key}\");\n")
endforeach()

file(CONFIGURE OUTPUT generated/localisation/claves_texto.hpp @ONLY CONTENT [[
// Made by cmake/texts.cmake from assets/texts/es.json.
#pragma once

#include <string>

namespace pelvanto {

struct ClavesTexto {
@text_declarations@};

}  // namespace pelvanto
]])

file(CONFIGURE OUTPUT generated/localisation/claves_texto.cpp @ONLY CONTENT [[
// Made by cmake/texts.cmake from assets/texts/.
#include "localisation/texto_juego.hpp"

namespace pelvanto {

constinit const std::array<std::string_view, kNumeroIdiomas> kArchivosTextos{
@text_files@};

@text_definitions@
}  // namespace pelvanto
]])

target_sources(rules PRIVATE ${CMAKE_BINARY_DIR}/generated/localisation/claves_texto.cpp)
target_include_directories(rules PUBLIC ${CMAKE_BINARY_DIR}/generated)
