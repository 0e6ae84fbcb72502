# The release zip of the Windows build:
#   cmake --workflow --preset windows-zip
# makes build/windows-package/vyber_donoru-<version>-windows-x86_64.zip, which unpacks
# into one folder of that name: the four programs, the README, the changelog,
# CTI_MNE.txt, the pages of docs/ with their pictures and the two example
# working folders with their data licence.
#
# Its files form the install component windows_zip, and the zip holds that
# component alone, whatever other install rules the project has.
set(zip_component windows_zip)
foreach(tool vyber_donoru vyhodnoceni_kombinaci prenos_parametru hledani_deskriptoru)
  install(PROGRAMS "$<TARGET_FILE:${tool}>" DESTINATION . COMPONENT ${zip_component})
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${PROJECT_SOURCE_DIR}/docs/windows/CTI_MNE.txt
        DESTINATION . COMPONENT ${zip_component})
# The pages the README links to, and their pictures.
file(GLOB doc_pages ${PROJECT_SOURCE_DIR}/docs/*.md)
install(FILES ${doc_pages} ${PROJECT_SOURCE_DIR}/docs/vyhodnoceni_kombinaci.png ${PROJECT_SOURCE_DIR}/docs/mapa_cilovych_povodi.png
              ${PROJECT_SOURCE_DIR}/docs/mapa_darcu_prenosu.png DESTINATION docs COMPONENT ${zip_component})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/new_england ${PROJECT_SOURCE_DIR}/examples/new_england_pravidla
        DESTINATION examples COMPONENT ${zip_component})

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME vyber_donoru)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME vyber_donoru-${PROJECT_VERSION}-windows-x86_64)
set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL ${zip_component})
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
include(CPack)
