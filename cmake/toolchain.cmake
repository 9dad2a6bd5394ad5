# The language, the warnings, and what keeps builds quick.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Style structs are filled with designated initialisers that name only what differs from the default.
add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
# The presets, and so ./run, ./test and CI, make every warning an error. Another compiler, or another version of one,
# may warn of more, which should not stop a build of its own.
if(ZEVARO_WARNINGS_AS_ERRORS)
  add_compile_options(-Werror)
endif()
# A seeded run must give the same floats in every build.
add_compile_options(-ffp-contract=off)
add_link_options(LINKER:--as-needed)

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let checkouts in different folders share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
