# Message records: every *.msg.txt under the resource folders becomes generated C++ record
# functions in ${ORV2_GENERATED_DIR}/orv2_mensajes/. The shared catalogues (resources/mensajes/)
# are declared together in orv2_mensajes/msgcomp.h, each own catalogue in orv2_mensajes/<module>.h.
#
# The generated sources form the OBJECT library orvanes2_mensajes. liborvanes2 links it
# privately; a test binary that reads the records themselves links it too (with
# orvanes2_mensajes_indice, the list of all records), since the record functions are hidden
# inside liborvanes2.
set(ORV2_GEN_MENSAJES ${PROJECT_SOURCE_DIR}/tools/gen_mensajes.py)
set(orv2_mensajes_dir ${ORV2_GENERATED_DIR}/orv2_mensajes)
set(orv2_mensajes_comunes_dir ${PROJECT_SOURCE_DIR}/resources/mensajes)

set(orv2_msg_propios)
set(orv2_msg_comunes)
foreach(carpeta ${ORV2_RESOURCE_FOLDERS})
  file(GLOB_RECURSE encontrados CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${carpeta}/*.msg.txt)
  foreach(fichero ${encontrados})
    get_filename_component(carpeta_fichero ${fichero} DIRECTORY)
    if(carpeta_fichero STREQUAL orv2_mensajes_comunes_dir)
      list(APPEND orv2_msg_comunes ${fichero})
    else()
      list(APPEND orv2_msg_propios ${fichero})
    endif()
  endforeach()
endforeach()

if(orv2_msg_propios OR orv2_msg_comunes)
  set(salidas ${orv2_mensajes_dir}/msgcomp.h)
  set(argumentos)
  foreach(fichero ${orv2_msg_comunes})
    string(REGEX REPLACE "\\.msg\\.txt$" "" base ${fichero})
    get_filename_component(base ${base} NAME)
    list(APPEND salidas ${orv2_mensajes_dir}/${base}.cpp)
    list(APPEND argumentos --comun ${fichero})
  endforeach()
  foreach(fichero ${orv2_msg_propios})
    string(REGEX REPLACE "\\.msg\\.txt$" "" base ${fichero})
    get_filename_component(base ${base} NAME)
    list(APPEND salidas ${orv2_mensajes_dir}/${base}.cpp ${orv2_mensajes_dir}/${base}.h)
    list(APPEND argumentos ${fichero})
  endforeach()

  set(indice ${orv2_mensajes_dir}/indice.cpp ${orv2_mensajes_dir}/indice.h)
  add_custom_command(OUTPUT ${salidas} ${indice}
    COMMAND ${Python3_EXECUTABLE} ${ORV2_GEN_MENSAJES} --salida ${ORV2_GENERATED_DIR} ${argumentos}
    DEPENDS ${ORV2_GEN_MENSAJES} ${orv2_msg_comunes} ${orv2_msg_propios}
    COMMENT "Generating message records"
    VERBATIM)

  add_library(orvanes2_mensajes OBJECT ${salidas})
  set_target_properties(orvanes2_mensajes PROPERTIES
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_include_directories(orvanes2_mensajes PUBLIC ${ORV2_GENERATED_DIR})
  target_link_libraries(orvanes2_mensajes PUBLIC orvanes2_platform)
  target_link_libraries(orvanes2 PRIVATE orvanes2_mensajes)

  # The index of every record, for the tests that check them all; never part of the library.
  add_library(orvanes2_mensajes_indice OBJECT ${indice})
  target_link_libraries(orvanes2_mensajes_indice PUBLIC orvanes2_mensajes)
endif()
