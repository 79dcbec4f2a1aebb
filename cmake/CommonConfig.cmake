# One interface target carries the language standard, warnings and Qt defines for every
# target of ours, so no target can forget them.
add_library(tessaro_common INTERFACE)
target_compile_features(tessaro_common INTERFACE cxx_std_20)
target_compile_options(tessaro_common INTERFACE -Wall -Wextra -Wpedantic)
target_compile_definitions(tessaro_common INTERFACE
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
  QT_NO_KEYWORDS
  TESSARO_VERSION="${PROJECT_VERSION}")
set(CMAKE_CXX_EXTENSIONS OFF)

if(TESSARO_SANITIZE)
  target_compile_options(tessaro_common INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(tessaro_common INTERFACE -fsanitize=address,undefined)
endif()

# The program's own code says how every byte string becomes a QString (the texts are 8-bit
# bytes of the cutter's character set, not UTF-8); tests may use plain literals.
add_library(tessaro_strict INTERFACE)
target_link_libraries(tessaro_strict INTERFACE tessaro_common)
target_compile_definitions(tessaro_strict INTERFACE QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII)

if(TESSARO_FUZZ)
  # Coverage instrumentation for everything the fuzz targets reach, not just the targets.
  target_compile_options(tessaro_common INTERFACE -fsanitize=fuzzer-no-link)
endif()
