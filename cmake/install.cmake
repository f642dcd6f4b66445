# cmake --install: headers, both shared libraries, the test kit, a package config for
# find_package(orvanes2) and a pkg-config file for the test kit.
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

# The test kit (orvanes2::testing), when it is built: it needs GoogleTest, so it has an export
# file of its own that the package config reads only where GoogleTest is found.
if(TARGET orvanes2_testing)
  install(TARGETS orvanes2_testing EXPORT orvanes2TestingTargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
  install(DIRECTORY platform/testing/include/orvanes2_testing DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
    FILES_MATCHING PATTERN "*.h")
  install(EXPORT orvanes2TestingTargets NAMESPACE orvanes2::
    DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/orvanes2)
  # pkg-config: paths relative to the .pc file, so a tree installed with --prefix works too.
  file(RELATIVE_PATH orv2_pc_raiz /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
  configure_file(cmake/orvanes2_testing.pc.in ${CMAKE_CURRENT_BINARY_DIR}/orvanes2_testing.pc @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/orvanes2_testing.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endif()
configure_package_config_file(cmake/orvanes2Config.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/orvanes2Config.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/orvanes2)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/orvanes2ConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/orvanes2Config.cmake
  ${CMAKE_CURRENT_BINARY_DIR}/orvanes2ConfigVersion.cmake
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/orvanes2)
