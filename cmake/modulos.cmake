# A module built as an object library: liborvanes2 links its objects, and so do the programs
# that test or measure its internals (one copy of the module in each program). Call it from the
# module's subsystem folder with the libraries the module uses.
function(orvanes2_modulo_objeto modulo)
  file(GLOB fuentes CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${modulo}/*.cpp)
  add_library(orvanes2_${modulo} OBJECT ${fuentes})
  set_target_properties(orvanes2_${modulo} PROPERTIES
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_compile_definitions(orvanes2_${modulo} PRIVATE ORVANES2_BUILDING)
  target_include_directories(orvanes2_${modulo} PUBLIC
    ${PROJECT_SOURCE_DIR}/include ${CMAKE_CURRENT_SOURCE_DIR}/${modulo})
  target_link_libraries(orvanes2_${modulo} PUBLIC ${ARGN})
  target_link_libraries(orvanes2 PRIVATE orvanes2_${modulo})
endfunction()
