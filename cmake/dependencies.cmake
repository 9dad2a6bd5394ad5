# Every library comes from the Debian packages in scripts/packages.txt.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_package(Protobuf REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(ZLIB REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(CLI11 REQUIRED)
find_package(nlohmann_json REQUIRED)

pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf)
pkg_check_modules(Utf8proc REQUIRED IMPORTED_TARGET libutf8proc)
pkg_check_modules(Pugixml REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(Physfs REQUIRED IMPORTED_TARGET physfs)
pkg_check_modules(Sqlite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)

# Libraries that the program opens when it first needs them, lest the dozens that they bring along slow every start:
# they are built against, and not linked.
function(zevaro_opened_later name module)
  pkg_check_modules(${name} REQUIRED ${module})
  add_library(Later::${name} INTERFACE IMPORTED GLOBAL)
  target_include_directories(Later::${name} INTERFACE ${${name}_INCLUDE_DIRS})
  target_compile_options(Later::${name} INTERFACE ${${name}_CFLAGS_OTHER})
endfunction()
zevaro_opened_later(Mixer SDL2_mixer)
zevaro_opened_later(Curl libcurl)
zevaro_opened_later(Secret libsecret-1)
zevaro_opened_later(Notify libnotify)

if(ZEVARO_TESTS)
  find_package(GTest REQUIRED)
  pkg_check_modules(Gio REQUIRED IMPORTED_TARGET gio-2.0)  # for a stand-in desktop on the session bus
endif()
