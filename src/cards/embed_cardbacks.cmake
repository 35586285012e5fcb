# SPDX-License-Identifier: GPL-3.0-or-later
# Writes a resource file listing the card-back artwork found in ART_DIR, compiles it with RCC,
# and replaces OUT only when the compiled source differs.
set(names shoes.bmp shoes@2x.png shoes@3x.png)
foreach(i RANGE 7)
  list(APPEND names design${i}.bmp design${i}@2x.png design${i}@3x.png)
endforeach()
set(qrc "<RCC>\n  <qresource prefix=\"/cardbacks\">\n")
foreach(name IN LISTS names)
  if(EXISTS "${ART_DIR}/${name}")
    string(APPEND qrc "    <file alias=\"${name}\">${ART_DIR}/${name}</file>\n")
  endif()
endforeach()
string(APPEND qrc "  </qresource>\n</RCC>\n")

file(WRITE "${OUT}.qrc" "${qrc}")
# Format 1 carries no file times, so unchanged artwork gives an unchanged source.
execute_process(
  COMMAND "${RCC}" --name cardbacks --format-version 1 --no-zstd -o "${OUT}.new" "${OUT}.qrc"
  RESULT_VARIABLE result
  ERROR_VARIABLE messages)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "rcc failed on the card-back designs: ${messages}")
endif()
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
