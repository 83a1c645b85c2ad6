# cmake -DOUT=FILE "-DPARTS=A;B;..." -P tt_concat.cmake: writes the parts one after another into FILE.
set(text "")
foreach(part IN LISTS PARTS)
  file(READ "${part}" piece)
  string(APPEND text "${piece}\n")
endforeach()
file(WRITE "${OUT}" "${text}")
