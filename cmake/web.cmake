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
set(GR_WEB_COMPILE ${GR_WARNINGS}
  # clang 14 warns on every coroutine that uses the experimental header the shim falls back to.
  -Wno-deprecated-experimental-coroutine)

# No SQLite on the web: saved progress is in localStorage (src/app/web/local_storage_store).
list(FILTER GR_PLATFORM_SOURCES EXCLUDE REGEX "/store/sqlite_store\\.cpp$")
add_library(gr_platform STATIC ${GR_PLATFORM_SOURCES})
target_include_directories(gr_platform PUBLIC src)
target_include_directories(gr_platform SYSTEM PUBLIC ${GR_HOST_HEADERS} ${GR_HOST_HEADERS}/stb)
target_compile_options(gr_platform PRIVATE ${GR_WEB_COMPILE})
target_compile_options(gr_platform PUBLIC ${GR_WEB_EH})
target_compile_definitions(gr_platform PUBLIC GLM_FORCE_SILENT_WARNINGS GLM_ENABLE_EXPERIMENTAL)

add_library(gr_game STATIC ${GR_GAME_SOURCES} src/app/game_session.cpp)
target_compile_options(gr_game PRIVATE ${GR_WEB_COMPILE})
target_link_libraries(gr_game PUBLIC gr_platform)

# The font's atlas is baked at build time by the baking tool compiled for node, so the bundle
# carries the atlas instead of the whole TTF and the page's start skips the rendering.
add_executable(bake-font tools/bake_font.cpp)
target_compile_options(bake-font PRIVATE ${GR_WEB_COMPILE})
target_link_libraries(bake-font PRIVATE gr_platform)
# Compiled at once, not fetched: newer node fetch() refuses plain file paths.
target_link_options(bake-font PRIVATE ${GR_WEB_EH} -sENVIRONMENT=node -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1
  -sWASM_ASYNC_COMPILATION=0)
set_target_properties(bake-font PROPERTIES SUFFIX .js)
set(GR_FONT_ATLAS ${CMAKE_BINARY_DIR}/font.atlas)
add_custom_command(OUTPUT ${GR_FONT_ATLAS} COMMAND node $<TARGET_FILE:bake-font> ${GR_FONT_FILE} ${GR_FONT_ATLAS}
  DEPENDS bake-font ${GR_FONT_FILE} COMMENT "Baking the font atlas")
add_custom_target(font-atlas DEPENDS ${GR_FONT_ATLAS})

set(GR_BUNDLE ${CMAKE_BINARY_DIR}/bundle)
set(GR_WEB_CONTENT ${CMAKE_SOURCE_DIR}/content CACHE PATH "The content folder packed into the bundle")
file(GLOB GR_WEB_SOURCES CONFIGURE_DEPENDS src/app/web/*.cpp)
add_executable(gate-runner ${GR_WEB_SOURCES})
target_compile_options(gate-runner PRIVATE ${GR_WEB_COMPILE})
target_compile_definitions(gate-runner PRIVATE GR_FONT_ATLAS="/fonts/game.atlas" GR_FONT_FILE="/fonts/game.ttf")
target_link_libraries(gate-runner PRIVATE gr_game)
set_target_properties(gate-runner PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${GR_BUNDLE} SUFFIX .js)
target_link_options(gate-runner PRIVATE
  ${GR_WEB_EH}
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -lopenal
  -sALLOW_MEMORY_GROWTH=1
  -sENVIRONMENT=web
  -sEXPORTED_FUNCTIONS=_main,_gr_state,_gr_call,_gr_hold,_gr_step
  -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString
  # Names of the wasm functions beside the bundle, for the size breakdown of tools/benchmark.sh.
  --emit-symbol-map
  "SHELL:--preload-file ${GR_WEB_CONTENT}@/content"
  "SHELL:--preload-file ${GR_FONT_ATLAS}@/fonts/game.atlas")

# The link packs the content, so a changed content file links again.
file(GLOB_RECURSE GR_CONTENT_FILES CONFIGURE_DEPENDS ${GR_WEB_CONTENT}/*)
set_target_properties(gate-runner PROPERTIES LINK_DEPENDS "${GR_CONTENT_FILES};${GR_FONT_ATLAS}")
add_dependencies(gate-runner font-atlas)

# The page itself, copied beside the program.
file(GLOB GR_PAGE_FILES CONFIGURE_DEPENDS web/*.html web/*.css web/*.js)
set(GR_PAGE_COPIES)
foreach(page_file ${GR_PAGE_FILES})
  get_filename_component(page_name ${page_file} NAME)
  add_custom_command(OUTPUT ${GR_BUNDLE}/${page_name}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${page_file} ${GR_BUNDLE}/${page_name}
    DEPENDS ${page_file})
  list(APPEND GR_PAGE_COPIES ${GR_BUNDLE}/${page_name})
endforeach()
add_custom_target(web-page ALL DEPENDS ${GR_PAGE_COPIES})
add_dependencies(gate-runner web-page)
