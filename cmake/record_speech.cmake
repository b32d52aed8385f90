# Speaks every subtitle in TEXTS into OUT/<name>_<index>.ogg. WORK remembers what each file says, so that only changed
# lines are spoken again.
set(commentator slt)
set(engineer rms)

# Given a voice that it lacks, flite carries on with a worse one.
execute_process(COMMAND flite -lv OUTPUT_VARIABLE voices COMMAND_ERROR_IS_FATAL ANY)
foreach(voice ${commentator} ${engineer})
  if(NOT voices MATCHES " ${voice}[ \n]")
    message(FATAL_ERROR "flite has no voice called ${voice}")
  endif()
endforeach()

function(record lines name voice stretch)
  string(JSON count LENGTH "${lines}")
  math(EXPR last "${count} - 1")
  foreach(index RANGE ${last})
    string(JSON line GET "${lines}" ${index})
    set(take ${name}_${index})
    string(MD5 script "${voice} ${stretch} ${line}")
    if(EXISTS ${OUT}/${take}.ogg AND EXISTS ${WORK}/${take}.${script})
      continue()
    endif()
    execute_process(COMMAND flite -voice ${voice} --setf duration_stretch=${stretch} -t "${line}" -o ${WORK}/take.wav
                    COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND oggenc --quiet --quality 4 --serial 1 -o ${OUT}/${take}.ogg ${WORK}/take.wav
                    COMMAND_ERROR_IS_FATAL ANY)
    file(GLOB earlier_takes ${WORK}/${take}.*)
    file(REMOVE ${WORK}/take.wav ${earlier_takes})
    file(TOUCH ${WORK}/${take}.${script})
  endforeach()
endfunction()

file(MAKE_DIRECTORY ${WORK} ${OUT})
file(READ ${TEXTS} texts)

foreach(name round_intros condition_intros)
  string(JSON lines GET "${texts}" ${name})
  record("${lines}" ${name} ${commentator} 0.97)
endforeach()

string(JSON radio GET "${texts}" radio)
string(JSON count LENGTH "${radio}")
math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
  string(JSON id MEMBER "${radio}" ${index})
  string(JSON lines GET "${radio}" ${id})
  record("${lines}" ${id} ${engineer} 0.9)
endforeach()

file(TOUCH ${WORK}/done)
