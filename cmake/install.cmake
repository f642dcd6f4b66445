# cmake --install: headers, both shared libraries and a package config for find_package(orvanes2).
include(CMakePackageConfigHelpers)

install(TARGETS orvanes2 orvanes2_platform orvanes2_codigo_generado EXPORT orvanes2Targets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY include/orvanes2 DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
  FILES_MATCHING PATTERN "*.h" PATTERN "*.hge" PATTERN "exports.txt")
install(DIRECTORY platform/include/plataforma DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/orvanes2
  FILES_MATCHING PATTERN "*.h")
install(DIRECTORY platform/include/generado DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/orvanes2
  FILES_MATCHING PATTERN "*.h" PATTERN "*.hge")
install(EXPORT orvanes2Targets NAMESPACE orvanes2::
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/orvanes2)
configure_package_config_file(cmake/orvanes2Config.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/orvanes2Config.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/orvanes2)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/orvanes2ConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/orvanes2Config.cmake
  ${CMAKE_CURRENT_BINARY_DIR}/orvanes2ConfigVersion.cmake
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/orvanes2)
