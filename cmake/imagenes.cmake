# Embedded images. Every img/ folder of a module (or of resources/, the shared icons) becomes,
# at build time, a C source holding its files as byte arrays with their kind and data
# functions, and a header ${ORV2_GENERATED_DIR}/orv2_imagenes/<module>.h (comp.h for the
# shared icons). They form the OBJECT library orvanes2_imagenes, linked privately into
# liborvanes2, where the functions stay hidden; a test binary that calls them (the table of all
# images in dialogs_tests) links orvanes2_imagenes too and gets its own copy.
set(ORV2_IMAGENES_SCRIPT ${PROJECT_SOURCE_DIR}/tools/embed_imagenes.py)
set(orv2_imagenes_fuentes)
foreach(carpeta ${ORV2_RESOURCE_FOLDERS})
  file(GLOB_RECURSE listas CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${carpeta}/imagenes.txt)
  foreach(lista ${listas})
    get_filename_component(dir_img ${lista} DIRECTORY)
    get_filename_component(nombre_dir ${dir_img} NAME)
    if(NOT nombre_dir STREQUAL "img")
      continue()
    endif()
    get_filename_component(dir_modulo ${dir_img} DIRECTORY)
    get_filename_component(modulo ${dir_modulo} NAME)
    if(dir_modulo STREQUAL "${PROJECT_SOURCE_DIR}/resources")
      set(modulo comp)
    endif()
    file(GLOB ficheros CONFIGURE_DEPENDS ${dir_img}/*.ico ${dir_img}/*.bmp ${dir_img}/*.jpg)
    set(salida_c ${ORV2_GENERATED_DIR}/orv2_imagenes/${modulo}.c)
    set(salida_h ${ORV2_GENERATED_DIR}/orv2_imagenes/${modulo}.h)
    add_custom_command(OUTPUT ${salida_c} ${salida_h}
      COMMAND Python3::Interpreter ${ORV2_IMAGENES_SCRIPT} ${dir_img} ${modulo} ${salida_c} ${salida_h}
      DEPENDS ${ORV2_IMAGENES_SCRIPT} ${lista} ${ficheros}
      COMMENT "Embedding the images of ${modulo}"
      VERBATIM)
    list(APPEND orv2_imagenes_fuentes ${salida_c} ${salida_h})
  endforeach()
endforeach()

if(orv2_imagenes_fuentes)
  add_library(orvanes2_imagenes OBJECT ${orv2_imagenes_fuentes})
  set_target_properties(orvanes2_imagenes PROPERTIES C_VISIBILITY_PRESET hidden)
  target_include_directories(orvanes2_imagenes PUBLIC ${ORV2_GENERATED_DIR})
  target_link_libraries(orvanes2_imagenes PUBLIC orvanes2_platform)
  target_link_libraries(orvanes2 PRIVATE orvanes2_imagenes)
endif()
