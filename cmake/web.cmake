# The web bundle: the engine and the game through the emscripten compiler to WebAssembly and
# WebGL 2, with the content and the font packed into one data file. Included by CMakeLists.txt
# when configured with `emcmake cmake`; tools/build-web.sh does that.
#
# bundle/ then holds the page (web/) beside gate-runner.js, .wasm and .data: serve it as it is.

# The header-only libraries come from the host's /usr/include through links of their own, so
# that the host's C library headers never mix with the compiler's.
set(GR_HOST_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${GR_HOST_HEADERS})
foreach(lib nlohmann glm stb)
  file(CREATE_LINK /usr/include/${lib} ${GR_HOST_HEADERS}/${lib} SYMBOLIC)
endforeach()

# The engine catches every callback's exceptions, so the web build needs them on. WebAssembly's
# own exceptions cost far less per call than the JavaScript emulation of -fexceptions, which
# browsers before 2022 (Safari before 15.2) lack.
set(GR_WEB_EXCEPTIONS wasm CACHE STRING "C++ exceptions on the web: wasm (native) or js (-fexceptions)")
set_property(CACHE GR_WEB_EXCEPTIONS PROPERTY STRINGS wasm js)
if(GR_WEB_EXCEPTIONS STREQUAL "js")
  set(GR_WEB_EH -fexceptions)
else()
  set(GR_WEB_EH -fwasm-exceptions)
endif()
# Optimised for size over the build type's -O3 (the later flag wins): the page downloads 15% fewer
# bytes (419 against 490 KB gzipped), about 200 ms sooner over a slow link, for some 30 ms more
# of the warm first frame (209 against 176-234 ms, well inside its budget).
set(GR_WEB_OPTIMIZE -Os)
set(GR_WEB_COMPILE ${GR_WARNINGS} ${GR_WEB_OPTIMIZE}
  # clang 14 warns on every coroutine that uses the experimental header the shim falls back to.
  -Wno-deprecated-experimental-coroutine)

# The engine's layers as in the native build, each with its backends: the browser is the one
# thing they run on. No SQLite on the web: saved progress is in localStorage
# (src/app/web/local_storage_store).
set(GR_LAYER_COMPILE ${GR_WEB_COMPILE})
set(GR_LAYER_LEAVE_OUT ${GR_STORE_BACKEND} ${GR_ALLOCATION_COUNTER})
gr_engine_layers()
target_include_directories(gr_core PUBLIC src)
target_include_directories(gr_core SYSTEM PUBLIC ${GR_HOST_HEADERS} ${GR_HOST_HEADERS}/stb)
target_compile_options(gr_core PUBLIC ${GR_WEB_EH})
target_compile_definitions(gr_core PUBLIC GLM_FORCE_SILENT_WARNINGS GLM_ENABLE_EXPERIMENTAL)

add_library(gr_game STATIC ${GR_GAME_SOURCES})
target_compile_options(gr_game PRIVATE ${GR_WEB_COMPILE})
target_link_libraries(gr_game PUBLIC gr_scene)

# The session runs the content check at start, as every runner does.
add_library(gr_app STATIC src/app/content_audit.cpp src/app/game_session.cpp)
target_compile_options(gr_app PRIVATE ${GR_WEB_COMPILE})
target_link_libraries(gr_app PUBLIC gr_game gr_automation)

# A build-time tool compiled for node, reading and writing the host's files.
function(gr_node_tool name source)
  add_executable(${name} ${source})
  target_compile_options(${name} PRIVATE ${GR_WEB_COMPILE})
  target_link_libraries(${name} PRIVATE gr_render)
  # Compiled at once, not fetched: newer node fetch() refuses plain file paths.
  target_link_options(${name} PRIVATE ${GR_WEB_EH} -sENVIRONMENT=node -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1
    -sWASM_ASYNC_COMPILATION=0)
  set_target_properties(${name} PROPERTIES SUFFIX .js)
endfunction()

# The font's atlas is baked at build time by the baking tool, so the bundle carries the atlas
# instead of the whole TTF and the page's start skips the rendering.
gr_node_tool(bake-font tools/bake_font.cpp)
set(GR_FONT_ATLAS ${CMAKE_BINARY_DIR}/font.atlas)
add_custom_command(OUTPUT ${GR_FONT_ATLAS} COMMAND node $<TARGET_FILE:bake-font> ${GR_FONT_FILE} ${GR_FONT_ATLAS}
  DEPENDS bake-font ${GR_FONT_FILE} COMMENT "Baking the font atlas")
add_custom_target(font-atlas DEPENDS ${GR_FONT_ATLAS})

set(GR_BUNDLE ${CMAKE_BINARY_DIR}/bundle)
set(GR_WEB_CONTENT ${CMAKE_SOURCE_DIR}/content CACHE PATH "The content folder packed into the bundle")
file(GLOB GR_WEB_SOURCES CONFIGURE_DEPENDS src/app/web/*.cpp)
add_executable(gate-runner ${GR_WEB_SOURCES})
target_compile_options(gate-runner PRIVATE ${GR_WEB_COMPILE})
target_compile_definitions(gate-runner PRIVATE GR_FONT_ATLAS="/fonts/game.atlas")
target_link_libraries(gate-runner PRIVATE gr_app)
set_target_properties(gate-runner PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${GR_BUNDLE} SUFFIX .js)
target_link_options(gate-runner PRIVATE
  ${GR_WEB_EH} ${GR_WEB_OPTIMIZE}
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -lopenal
  -sALLOW_MEMORY_GROWTH=1
  -sENVIRONMENT=web
  -sEXPORTED_FUNCTIONS=_main,_gr_state,_gr_call,_gr_hold,_gr_step
  -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString
  # Names of the wasm functions, for the size breakdown of tools/benchmark.sh; moved out of the
  # bundle below, since the page never asks for them.
  --emit-symbol-map
  "SHELL:--preload-file ${GR_WEB_CONTENT}@/content"
  "SHELL:--preload-file ${GR_FONT_ATLAS}@/fonts/game.atlas")

# The link packs the content, so a changed content file links again.
file(GLOB_RECURSE GR_CONTENT_FILES CONFIGURE_DEPENDS ${GR_WEB_CONTENT}/*)
set_target_properties(gate-runner PROPERTIES LINK_DEPENDS "${GR_CONTENT_FILES};${GR_FONT_ATLAS}")
add_dependencies(gate-runner font-atlas)
add_custom_command(TARGET gate-runner POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E rename ${GR_BUNDLE}/gate-runner.js.symbols ${CMAKE_BINARY_DIR}/gate-runner.js.symbols)

# The app icons, drawn by our own tool as the font's atlas is baked.
gr_node_tool(draw-icons tools/draw_icons.cpp)
set(GR_ICONS ${GR_BUNDLE}/icon-192.png ${GR_BUNDLE}/icon-512.png ${GR_BUNDLE}/icon-maskable-512.png
  ${GR_BUNDLE}/apple-touch-icon.png)
add_custom_command(OUTPUT ${GR_ICONS} COMMAND node $<TARGET_FILE:draw-icons> ${GR_BUNDLE}
  DEPENDS draw-icons COMMENT "Drawing the app icons")
add_custom_target(app-icons DEPENDS ${GR_ICONS})

# The page itself, copied beside the program; page.js and sw.js are written by the stamp below.
file(GLOB GR_PAGE_FILES CONFIGURE_DEPENDS web/*.html web/*.css web/*.webmanifest)
set(GR_PAGE_COPIES)
foreach(page_file ${GR_PAGE_FILES})
  get_filename_component(page_name ${page_file} NAME)
  add_custom_command(OUTPUT ${GR_BUNDLE}/${page_name}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${page_file} ${GR_BUNDLE}/${page_name}
    DEPENDS ${page_file})
  list(APPEND GR_PAGE_COPIES ${GR_BUNDLE}/${page_name})
endforeach()
add_custom_target(web-page ALL DEPENDS ${GR_PAGE_COPIES})
add_dependencies(gate-runner web-page app-icons)

# The whole bundle: the page's script and the service worker learn the build's name and each
# file's size and hash (tools/web/stamp_bundle.mjs), so that the page shows its progress, never
# runs files of two builds together, and the worker caches exactly this build. Run on every
# build; it writes only what changed.
add_custom_target(web-bundle ALL
  COMMAND node ${CMAKE_SOURCE_DIR}/tools/web/stamp_bundle.mjs ${CMAKE_SOURCE_DIR}/web ${GR_BUNDLE}
  # Compressed once here, so the server sends .br or .gz files as they are.
  COMMAND node ${CMAKE_SOURCE_DIR}/tools/web/precompress.mjs ${GR_BUNDLE}
  DEPENDS gate-runner ${CMAKE_SOURCE_DIR}/web/page.js ${CMAKE_SOURCE_DIR}/web/sw.js
  COMMENT "Stamping the bundle with its build")
