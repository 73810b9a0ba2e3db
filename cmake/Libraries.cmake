# Only folders and libraries are taken from the packages, and none of their compiler flags: every
# target must keep the flags that the precompiled header was made with.
find_package(PkgConfig REQUIRED)

pkg_check_modules(ENGINE REQUIRED
  sdl2 SDL2_image egl glesv2 freetype2 harfbuzz openal bullet libcrypto libcurl)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
list(APPEND ENGINE_INCLUDE_DIRS ${RECAST_INCLUDE_DIR})
list(APPEND ENGINE_LIBRARIES Recast Detour DetourCrowd tinygltf)

pkg_check_modules(BAKE REQUIRED yaml-cpp sdl2 SDL2_image)
list(APPEND BAKE_LIBRARIES tinygltf)
