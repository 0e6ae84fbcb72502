# Tests that need what only a POSIX system has. They carry the CTest label
# posix_only, which the Windows test preset leaves out; on Linux they run with
# all the others. Each GoogleTest filter pattern with its reason:
set(POSIX_ONLY_TESTS
  # a named pipe and a link to /dev/zero (mkfifo, symbolic links to devices)
  InputFile.ReadsOnlyRegularFiles
  Table/BadInput.IsReadAsExpectedOrStopsClearly/InputIsALinkToDevZero
  Table/BadInput.IsReadAsExpectedOrStopsClearly/InputIsANamedPipe
  Table/BadInput.IsReadAsExpectedOrStopsClearly/ErrorLogIsANamedPipe
  # the device /dev/full, a disk that is always full
  BadOutput.ConsoleOnAFullDiskEndsWithStatusOne
  CommandLine.EveryToolsConsoleOnAFullDiskEndsWithStatusOne
  BadOutput.ErrorLogOnAFullDiskStops
  NewAndAppendedFile/MdResultFileOnAFullDisk.*
  # a Linux gnuplot
  Gnuplot.*
  # rsvg-convert
  EvaluationPage.ChartsRenderInRsvgAndAreNotBlank
  # a POSIX shell's `timeout -s KILL`
  SearchRun.KilledSearchLeavesNoHalfFile
  # taskset
  PrenosWorkers.OneWorkerWritesWhatManyWrite
  EvaluationComparison.BootstrapIsReproducibleForAnyNumberOfWorkers
  SearchComparison.SameFiguresOnOneWorkerAsOnAll
  # a pseudo-terminal (forkpty)
  CommandLine.OnATerminalTheRunPausesAtItsEndAndAfterAStopUnlessToldNotTo
)
string(JOIN ":" POSIX_ONLY_FILTER ${POSIX_ONLY_TESTS})

# gtest_discover_tests for the tests of a target, those of the list above
# with the label posix_only. Under an emulator (Wine) the listing waits for
# the emulator's start, which a busy machine or a new Wine prefix stretches
# to minutes: the tests are then listed when ctest runs, not at every build,
# with time to spare.
if(CMAKE_CROSSCOMPILING)
  set(DISCOVERY_OPTIONS DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 600)
else()
  set(DISCOVERY_OPTIONS DISCOVERY_TIMEOUT 60)
endif()
function(discover_tests target)
  gtest_discover_tests(${target} ${DISCOVERY_OPTIONS} TEST_FILTER "-${POSIX_ONLY_FILTER}")
  gtest_discover_tests(${target} ${DISCOVERY_OPTIONS} TEST_FILTER "${POSIX_ONLY_FILTER}" PROPERTIES LABELS posix_only)
endfunction()
