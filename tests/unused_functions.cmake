# Fails on a function of the game that nothing in the game calls. REPORT is
# the list of sections the linker dropped from the check build of the game
# (kaleidra-sections: one section a function, unreferenced ones removed),
# EXE that build, NM and CXXFILT the tools, ALLOWED the functions kept for
# the tests alone. Sections of the libraries and of the standard library's
# templates are not ours; an inline function's copies all go but the one the
# linker keeps, so one is unused only when no copy is left in EXE.
cmake_policy(SET CMP0057 NEW)
if(NOT EXISTS ${REPORT})
  message(FATAL_ERROR "no ${REPORT}: build the kaleidra-sections target first")
endif()
file(STRINGS ${REPORT} lines REGEX "removing unused section '\\.text\\.")
set(names "")
foreach(line ${lines})
  if(NOT line MATCHES "section '\\.text\\.([^'[]+)(\\[[^']*\\])?' in file '[^']*kaleidra_sections\\.dir/([^']+)\\.o'")
    continue()
  endif()
  set(name ${CMAKE_MATCH_1})
  set(inline "${CMAKE_MATCH_2}")
  set(source ${CMAKE_MATCH_3})
  # The standard library's own (std::, __gnu_cxx::), and lambdas and local
  # classes, which go with the function that holds them.
  if(name MATCHES "^_ZN?[rVKRO]*(St|Sa|Sb|Ss|Si|So|Sd|9__gnu_cxx)" OR name MATCHES "^_ZZ")
    continue()
  endif()
  if(NOT DEFINED source_${name})
    list(APPEND names ${name})
    set(source_${name} ${source})
    set(inline_${name} "${inline}")
  endif()
endforeach()

execute_process(COMMAND ${NM} --defined-only ${EXE} OUTPUT_VARIABLE symbols
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${EXE}")
endif()
set(unused "")
foreach(name ${names})
  if(inline_${name})
    string(FIND "${symbols}" " ${name}\n" at)
    if(NOT at EQUAL -1)
      continue()
    endif()
  endif()
  list(APPEND unused ${name})
endforeach()

set(allowed "")
file(STRINGS ${ALLOWED} entries REGEX "^[^#]")
foreach(entry ${entries})
  string(REGEX REPLACE "[ \t]*#.*" "" entry "${entry}")
  list(APPEND allowed "${entry}")
endforeach()

set(found "")
foreach(name ${unused})
  execute_process(COMMAND ${CXXFILT} ${name} OUTPUT_VARIABLE demangled
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT demangled IN_LIST allowed)
    string(APPEND found "\n  ${source_${name}}: ${demangled}")
  endif()
endforeach()
if(found)
  message(FATAL_ERROR "functions of the game nothing calls:${found}")
endif()
