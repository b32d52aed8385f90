# Records the English commentary and radio lines when the game is built.
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/speech/done
                   COMMAND ${CMAKE_COMMAND} -DTEXTS=${PROJECT_SOURCE_DIR}/assets/texts/en.json
                           -DWORK=${CMAKE_BINARY_DIR}/speech -DOUT=${PELVANTO_SHARE}/speech
                           -P ${PROJECT_SOURCE_DIR}/cmake/record_speech.cmake
                   DEPENDS ${PROJECT_SOURCE_DIR}/assets/texts/en.json ${PROJECT_SOURCE_DIR}/cmake/record_speech.cmake
                   COMMENT "Recording speech")
add_custom_target(speech DEPENDS ${CMAKE_BINARY_DIR}/speech/done)
add_dependencies(assets speech)
