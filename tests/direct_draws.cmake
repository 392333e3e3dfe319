# A picture's shader stays bound after it is drawn (engine/linear_fill.h):
# CSFML's draw calls are made only where the program is chosen first, in
# these engine files; screens draw through engine/draw.h.
cmake_policy(SET CMP0057 NEW)
set(allowed engine/draw.cpp engine/cell_atlas.cpp engine/platform.cpp)
file(GLOB_RECURSE sources ${ROOT}/engine/*.cpp ${ROOT}/engine/*.h ${ROOT}/gameplay/*.cpp
     ${ROOT}/gameplay/*.h ${ROOT}/frontend/*.cpp ${ROOT}/frontend/*.h ${ROOT}/tournament/*.cpp
     ${ROOT}/tournament/*.h ${ROOT}/story/*.cpp ${ROOT}/story/*.h)
set(found "")
foreach(source ${sources})
  file(RELATIVE_PATH name ${ROOT} ${source})
  if(name IN_LIST allowed)
    continue()
  endif()
  file(STRINGS ${source} lines REGEX "sfRenderWindow_draw[A-Za-z]*[ \t]*\\(")
  foreach(line ${lines})
    string(APPEND found "\n  ${name}: ${line}")
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "direct draw calls (use drawSprite, drawText, drawRectangle, drawQuads):${found}")
endif()
