# The browser build (Emscripten): the game links to tottertop.js + tottertop.wasm with its data files
# packed into tottertop.data, and the page around it (index.html, the service worker, the web app
# manifest and its icons) is laid out in TT_WEB_OUT. `make web` drives it; see README.md.
set(TT_WEB_OUT "${PROJECT_BINARY_DIR}/page" CACHE PATH "Folder the browser build's page is laid out in")
set(TT_WEB_PAGE ${PROJECT_SOURCE_DIR}/src/platform/web/page)
# The host tools draw the home-screen icons beside the assets they make.
set(TT_WEB_ICONS "${TT_HOST_ASSETS}/../icons")  # tottertop-192.png and tottertop-512.png

target_link_options(tottertop PRIVATE
  -fexceptions
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=67108864
  -sENVIRONMENT=web
  -sEXPORTED_RUNTIME_METHODS=FS,HEAP8
  # What SDL's browser code calls in the runtime (Emscripten's own SDL port asks for the same); in a
  # file, as their names start with a $.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${TT_WEB_PAGE}/runtime_functions.json
  -lidbfs.js
  --pre-js ${TT_WEB_PAGE}/pre.js
  --preload-file ${TT_SHARE_OUT}@/share/tottertop
  --exclude-file ${TT_SHARE_OUT}/assets/tottertop.png)
set_property(TARGET tottertop APPEND PROPERTY LINK_DEPENDS ${TT_WEB_PAGE}/pre.js)
# The data files are packed at link time.
add_dependencies(tottertop tt_data)

add_custom_target(tt_web ALL
  COMMAND ${CMAKE_COMMAND} -DBUILD=${PROJECT_BINARY_DIR} -DPAGE=${TT_WEB_PAGE} -DOUT=${TT_WEB_OUT}
          -DICONS=${TT_WEB_ICONS} -P ${TT_WEB_PAGE}/lay_out.cmake
  DEPENDS tottertop ${TT_WEB_PAGE}/lay_out.cmake ${TT_WEB_PAGE}/index.html ${TT_WEB_PAGE}/sw.js.in
          ${TT_WEB_PAGE}/manifest.webmanifest
  COMMENT "Laying out the page in ${TT_WEB_OUT}" VERBATIM)
