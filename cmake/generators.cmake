# Build-time generators of the library's resources. Message records (*.msg.txt) and embedded
# images (img/ folders) are found beside the modules that own them, in every subsystem folder.
set(ORV2_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
set(ORV2_RESOURCE_FOLDERS resources dialogs table lists editors)
foreach(generador mensajes imagenes)
  if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/${generador}.cmake)
    include(${CMAKE_CURRENT_LIST_DIR}/${generador}.cmake)
  endif()
endforeach()
