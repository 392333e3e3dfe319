# The folders include only downward: every header a file under FOLDER names
# from one of the game's folders must be in ALLOWED (comma-separated), e.g.
#   cmake -DROOT=<repo> -DFOLDER=story -DALLOWED=engine,gameplay,story -P folder_includes.cmake
set(folders engine gameplay frontend tournament story tests tools)
string(REPLACE "," ";" allowed "${ALLOWED}")
string(REPLACE "," "/, " shown "${ALLOWED}/")
set(denied ${folders})
list(REMOVE_ITEM denied ${allowed})
list(JOIN denied "|" denied)

# A folder without a source is a misspelt FOLDER or a layout that moved: both
# would leave the rule checking nothing.
file(GLOB_RECURSE sources ${ROOT}/${FOLDER}/*.h ${ROOT}/${FOLDER}/*.cpp)
if(NOT sources)
  message(FATAL_ERROR "${FOLDER}/ has no sources under ${ROOT}")
endif()

set(found "")
foreach(source ${sources})
  file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](${denied})/")
  foreach(line ${lines})
    file(RELATIVE_PATH name ${ROOT} ${source})
    string(APPEND found "\n  ${name}: ${line}")
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "${FOLDER}/ may include only ${shown}:${found}")
endif()
