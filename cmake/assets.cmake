# Bakes assets/ into the build folder, one command a source file.
set(sources ${PROJECT_SOURCE_DIR}/assets)
set(baked ${PROJECT_BINARY_DIR}/assets)
set(bake ${PROJECT_SOURCE_DIR}/tools/bake)
file(MAKE_DIRECTORY ${baked}/sounds)

file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${sources}/art ${sources}/art/*.svg)
file(GLOB_RECURSE shared_shapes CONFIGURE_DEPENDS ${sources}/art/*.xml)
foreach(drawing ${drawings})
  string(REGEX REPLACE "\\.svg$" "" name ${drawing})
  cmake_path(GET drawing PARENT_PATH folder)
  set(shapes ${shared_shapes})
  list(FILTER shapes INCLUDE REGEX "/art/${folder}/")
  add_custom_command(
    OUTPUT ${baked}/art/${name}.sprites
    COMMAND ${bake}/art ${sources}/art ${name} ${baked}/art
    DEPENDS ${sources}/art/${drawing} ${shapes} ${sources}/art/style.css
            ${sources}/art/palette.txt ${bake}/art
    COMMENT "Drawing ${name}"
    VERBATIM)
  list(APPEND sprite_lists art/${name}.sprites)
endforeach()

file(GLOB recipes CONFIGURE_DEPENDS ${sources}/sounds/*.abc ${sources}/sounds/*.sox)
foreach(recipe ${recipes})
  cmake_path(GET recipe STEM name)
  add_custom_command(
    OUTPUT ${baked}/sounds/${name}.wav
    COMMAND ${bake}/sound ${recipe} ${baked}/sounds/${name}.wav
    DEPENDS ${recipe} ${bake}/sound
    COMMENT "Recording ${name}"
    VERBATIM)
  list(APPEND waves sounds/${name}.wav)
endforeach()

# The list is a file of its own, so that removing a source also renews the index.
set(results ${sprite_lists} ${waves})
list(JOIN results "\n" result_lines)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/baked-files.txt CONTENT "${result_lines}\n")
list(TRANSFORM results PREPEND ${baked}/)
add_custom_command(
  OUTPUT ${baked}/sprites.txt ${baked}/sounds.txt
  COMMAND ${bake}/index ${baked} ${PROJECT_BINARY_DIR}/baked-files.txt
  DEPENDS ${results} ${PROJECT_BINARY_DIR}/baked-files.txt ${bake}/index
  COMMENT "Indexing the assets"
  VERBATIM)
add_custom_target(assets ALL DEPENDS ${baked}/sprites.txt ${baked}/sounds.txt)

# What needs no baking is linked, so that an edited scene file shows without a build.
find_file(LABEL_FONT Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand REQUIRED)
file(CREATE_LINK ${LABEL_FONT} ${baked}/label.ttf SYMBOLIC)
foreach(source scenes settings.yaml art/palette.txt)
  cmake_path(GET source FILENAME name)
  file(CREATE_LINK ${sources}/${source} ${baked}/${name} SYMBOLIC)
endforeach()

set(installed share/pindlebox)
install(DIRECTORY ${baked}/art ${baked}/sounds ${sources}/scenes DESTINATION ${installed}
        PATTERN *.sprites EXCLUDE)
install(FILES ${baked}/sprites.txt ${baked}/sounds.txt ${sources}/settings.yaml
              ${sources}/art/palette.txt DESTINATION ${installed})
install(FILES ${LABEL_FONT} DESTINATION ${installed} RENAME label.ttf)
