# Gathers what the game reads at run time into share/pelvanto beside the programs.
set(PELVANTO_SHARE ${CMAKE_BINARY_DIR}/share/pelvanto)
set(shipped_files)

macro(pelvanto_ship source destination)
  add_custom_command(OUTPUT ${PELVANTO_SHARE}/${destination} DEPENDS ${source}
                     COMMAND ${CMAKE_COMMAND} -E copy ${source} ${PELVANTO_SHARE}/${destination}
                     COMMENT "Shipping ${destination}")
  list(APPEND shipped_files ${PELVANTO_SHARE}/${destination})
endmacro()

file(GLOB_RECURSE own_assets CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets ${PROJECT_SOURCE_DIR}/assets/*)
foreach(asset ${own_assets})
  pelvanto_ship(${PROJECT_SOURCE_DIR}/assets/${asset} ${asset})
endforeach()

set(fonts /usr/share/fonts/truetype)
foreach(style Regular Italic Bold BoldItalic)
  pelvanto_ship(${fonts}/roboto/unhinted/RobotoCondensed-${style}.ttf fonts/RobotoCondensed-${style}.ttf)
endforeach()
pelvanto_ship(${fonts}/material-design-icons-iconfont/MaterialIcons-Regular.ttf fonts/MaterialIcons-Regular.ttf)
pelvanto_ship(${fonts}/ancient-scripts/Symbola_hint.ttf fonts/Symbola.ttf)
pelvanto_ship(${fonts}/droid/DroidSansFallbackFull.ttf fonts/DroidSansFallbackFull.ttf)
pelvanto_ship(${fonts}/nanum/NanumSquareR.ttf fonts/NanumSquareR.ttf)

foreach(country ae at au be bh br ca cn de es fr gb hu id it jp mc mx my pt qa sa sg us)
  pelvanto_ship(/usr/share/iso-flags-svg/country-4x3/${country}.svg flags/${country}.svg)
endforeach()

# The notices of what is shipped above, and of the libraries that are compiled into the programs in part or whole.
set(noticed_packages fonts-roboto-unhinted fonts-material-design-icons-iconfont fonts-symbola fonts-droid-fallback
    fonts-nanum iso-flags-svg flite libglm-dev nlohmann-json3-dev libcli11-dev libfmt-dev libcpp-httplib-dev libbullet-dev)
foreach(package ${noticed_packages})
  pelvanto_ship(/usr/share/doc/${package}/copyright licences/${package}.txt)
endforeach()

add_custom_target(assets ALL DEPENDS ${shipped_files})
install(DIRECTORY ${PELVANTO_SHARE} DESTINATION share)
