# `cmake --install <build folder> --prefix DIR` gives a working set of the
# tools: the four executables in DIR/bin; the Slurm scripts, which find
# hledani_deskriptoru in DIR/bin, in DIR/share/vyber_donoru/slurm; the example
# working folders, with their data's licence, in DIR/share/vyber_donoru/examples;
# the README, the changelog and the pages of docs/ with their pictures in
# DIR/share/doc/vyber_donoru, so that the README's links hold there too; the
# tools' man pages (man/, made from their option tables) in DIR/share/man/man1,
# but on Windows, which has no man.
include(GNUInstallDirs)

install(TARGETS vyber_donoru vyhodnoceni_kombinaci prenos_parametru hledani_deskriptoru
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(PROGRAMS ${PROJECT_SOURCE_DIR}/slurm/spustit_hledani.sh ${PROJECT_SOURCE_DIR}/slurm/hledani.sbatch
                 ${PROJECT_SOURCE_DIR}/slurm/sloucit.sbatch
        DESTINATION ${CMAKE_INSTALL_DATADIR}/vyber_donoru/slurm)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/new_england ${PROJECT_SOURCE_DIR}/examples/new_england_pravidla
        DESTINATION ${CMAKE_INSTALL_DATADIR}/vyber_donoru/examples)
file(GLOB doc_pages ${PROJECT_SOURCE_DIR}/docs/*.md)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/CHANGELOG.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${doc_pages} ${PROJECT_SOURCE_DIR}/docs/vyhodnoceni_kombinaci.png ${PROJECT_SOURCE_DIR}/docs/mapa_cilovych_povodi.png
              ${PROJECT_SOURCE_DIR}/docs/mapa_darcu_prenosu.png DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs)
if(NOT WIN32)
  install(FILES ${PROJECT_SOURCE_DIR}/man/vyber_donoru.1 ${PROJECT_SOURCE_DIR}/man/vyhodnoceni_kombinaci.1
                ${PROJECT_SOURCE_DIR}/man/prenos_parametru.1 ${PROJECT_SOURCE_DIR}/man/hledani_deskriptoru.1
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
