find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)

# What any code may use.
pkg_check_modules(TEXT_LIBRARIES REQUIRED IMPORTED_TARGET re2)
add_library(vocabulary_libraries INTERFACE)
target_link_libraries(vocabulary_libraries INTERFACE fmt::fmt Threads::Threads ${TEXT_LIBRARIES_LINK_LIBRARIES})
target_compile_definitions(vocabulary_libraries INTERFACE GLM_FORCE_CTOR_INIT GLM_ENABLE_EXPERIMENTAL)

# What only the engine, the desktop layer and the tools may use.
pkg_check_modules(SYSTEM_LIBRARIES REQUIRED IMPORTED_TARGET
    sdl2 glesv2 egl freetype2 harfbuzz icu-uc icu-i18n pugixml libpng stb sndfile libcurl openssl libzip imgui)
# The film libraries are loaded when films are first wanted, not linked: with what they need they are more than a
# hundred shared libraries, which would hold up the start. Their headers are all that building takes.
pkg_check_modules(FILM_LIBRARIES REQUIRED libavformat libavcodec libavutil libswscale libswresample)
# The mixer resamples every sound through the resampler from the first one on, so it is linked, with the utilities
# under it: together they need few libraries besides those the window already loads.
pkg_check_modules(RESAMPLER_LIBRARIES REQUIRED IMPORTED_TARGET libswresample libavutil)
add_library(system_libraries INTERFACE)
target_link_libraries(system_libraries INTERFACE PkgConfig::SYSTEM_LIBRARIES PkgConfig::RESAMPLER_LIBRARIES
    ${CMAKE_DL_LIBS})
target_include_directories(system_libraries SYSTEM INTERFACE ${FILM_LIBRARIES_INCLUDE_DIRS})
target_compile_options(system_libraries INTERFACE ${FILM_LIBRARIES_CFLAGS_OTHER})
