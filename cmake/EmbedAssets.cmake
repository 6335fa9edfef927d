# Turns every file under assets/ into a byte array compiled into the rules
# library, so the game and its tools need no asset folder at run time.
function(verdelle_embed_assets out_var asset_dir)
  file(GLOB_RECURSE assets CONFIGURE_DEPENDS RELATIVE ${asset_dir} ${asset_dir}/*)
  list(FILTER assets EXCLUDE REGEX "(^|/)\\.")
  list(FILTER assets EXCLUDE REGEX "README\\.md$")
  set(out ${CMAKE_CURRENT_BINARY_DIR}/generated/EmbeddedAssets.cpp)
  set(deps)
  foreach(a IN LISTS assets)
    list(APPEND deps ${asset_dir}/${a})
  endforeach()
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DASSET_DIR=${asset_dir} -DOUT=${out}
            "-DASSETS=${assets}" -P ${PROJECT_SOURCE_DIR}/cmake/EmbedAssetsScript.cmake
    DEPENDS ${deps} ${PROJECT_SOURCE_DIR}/cmake/EmbedAssetsScript.cmake
    COMMENT "Embedding assets"
    VERBATIM)
  set(${out_var} ${out} PARENT_SCOPE)
endfunction()
