# The screen folders sit side by side above client/ui: one reaches another only through
# client/ui's registries or a seam, never by including its headers or linking its library.
# Two are layered instead: client/cinematics may use client/world (and puts the look stage the
# home and shop screens build behind client/ui's seam), client/shop client/home.
#
#   cmake -DSOURCE_DIR=<repository> -P CheckScreenFolderIncludes.cmake
#
# Prints every offending include as file:line and every offending link, and fails when there
# is any.

cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "CheckScreenFolderIncludes: SOURCE_DIR is not set")
endif()

set(peers hud chat roles world cinematics home shop tools)
set(allowed "cinematics>world" "shop>home")

# Sets `out` to TRUE when folder `from` may not use folder `to`.
function(peer_forbidden from to out)
  set(forbidden FALSE)
  if(NOT from STREQUAL to AND to IN_LIST peers AND NOT "${from}>${to}" IN_LIST allowed)
    set(forbidden TRUE)
  endif()
  set(${out} ${forbidden} PARENT_SCOPE)
endfunction()

set(offences 0)
foreach(folder IN LISTS peers)
  set(root "${SOURCE_DIR}/client/${folder}")
  if(NOT IS_DIRECTORY "${root}")
    continue()
  endif()

  file(GLOB_RECURSE sources "${root}/*.h" "${root}/*.hpp" "${root}/*.inl" "${root}/*.cpp")
  list(SORT sources)
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH shown "${SOURCE_DIR}" "${source}")
    file(STRINGS "${source}" includes ENCODING UTF-8 REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]client/")
    if(NOT includes)
      continue()
    endif()
    # Line numbers: each include is found after the previous one, newlines counted on the way.
    file(READ "${source}" rest)
    set(line 1)
    foreach(include IN LISTS includes)
      string(FIND "${rest}" "${include}" at)
      if(at LESS 0)
        continue()
      endif()
      string(SUBSTRING "${rest}" 0 ${at} before)
      string(REGEX REPLACE "[^\n]" "" newlines "${before}")
      string(LENGTH "${newlines}" count)
      math(EXPR line "${line} + ${count}")
      string(LENGTH "${include}" length)
      math(EXPR after "${at} + ${length}")
      string(SUBSTRING "${rest}" ${after} -1 rest)

      if(NOT include MATCHES "client/([a-z_]+)/")
        continue()
      endif()
      peer_forbidden(${folder} "${CMAKE_MATCH_1}" forbidden)
      if(forbidden)
        string(STRIP "${include}" include)
        message("${shown}:${line}: ${include}")
        math(EXPR offences "${offences} + 1")
      endif()
    endforeach()
  endforeach()

  # The folder's library links none of its peers either.
  set(lists "${root}/CMakeLists.txt")
  if(EXISTS "${lists}")
    file(READ "${lists}" text)
    string(REGEX MATCHALL "zire_client_[a-z_]+" linked "${text}")
    list(REMOVE_DUPLICATES linked)
    foreach(target IN LISTS linked)
      string(REPLACE "zire_client_" "" used "${target}")
      peer_forbidden(${folder} "${used}" forbidden)
      if(forbidden)
        message("client/${folder}/CMakeLists.txt: links ${target}")
        math(EXPR offences "${offences} + 1")
      endif()
    endforeach()
  endif()
endforeach()

if(offences GREATER 0)
  message(FATAL_ERROR "${offences} uses of one screen folder by another; reach it through client/ui's registries or a seam")
endif()
message("No screen folder includes or links another")
