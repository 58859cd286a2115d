# One static library per room. A room compiles against a folder of links to the rooms it
# may see (its own and those it depends on, directly or through them) and to no other:
# an #include that runs against the layers fails to compile.
#
#   pk_room(NAME SOURCES ... [DEPENDS room ...] [LIBRARIES target ...])
#     builds the library pk_NAME from src/NAME.
#   pk_outside_room(NAME FOLDER dir TARGET target [DEPENDS room ...])
#     names a library built elsewhere (the simulator) as a room others may depend on.
#   pk_sees_every_room(TARGET)
#     for the programs, tests and benchmarks on top, which may include anything.

set(PK_ROOMS_ROOT ${CMAKE_BINARY_DIR}/rooms)

# Records a room: its folder, its library and the rooms it sees.
function(pk_declare_room name folder target)
  set(sees ${name})
  foreach(dependency IN LISTS ARGN)
    get_property(declared GLOBAL PROPERTY PK_ROOM_SEES_${dependency} SET)
    if(NOT declared)
      message(FATAL_ERROR "room ${name} depends on ${dependency}, which is not declared before it")
    endif()
    get_property(handed GLOBAL PROPERTY PK_ROOM_SEES_${dependency})
    list(APPEND sees ${handed})
  endforeach()
  list(REMOVE_DUPLICATES sees)
  set_property(GLOBAL PROPERTY PK_ROOM_SEES_${name} ${sees})
  set_property(GLOBAL PROPERTY PK_ROOM_FOLDER_${name} ${folder})
  set_property(GLOBAL PROPERTY PK_ROOM_TARGET_${name} ${target})

  # The include folder of the room: a link per room it sees.
  set(root ${PK_ROOMS_ROOT}/${name})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root})
  foreach(room IN LISTS sees)
    get_property(room_folder GLOBAL PROPERTY PK_ROOM_FOLDER_${room})
    file(CREATE_LINK ${room_folder} ${root}/${room} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PRIVATE ${root})
  foreach(dependency IN LISTS ARGN)
    get_property(dependency_target GLOBAL PROPERTY PK_ROOM_TARGET_${dependency})
    target_link_libraries(${target} PUBLIC ${dependency_target})
  endforeach()
endfunction()

function(pk_room name)
  cmake_parse_arguments(PARSE_ARGV 1 ROOM "" "" "SOURCES;DEPENDS;LIBRARIES")
  add_library(pk_${name} STATIC ${ROOM_SOURCES})
  target_link_libraries(pk_${name} PUBLIC ${ROOM_LIBRARIES})
  pk_declare_room(${name} ${CMAKE_CURRENT_SOURCE_DIR} pk_${name} ${ROOM_DEPENDS})
endfunction()

function(pk_outside_room name)
  cmake_parse_arguments(PARSE_ARGV 1 ROOM "" "FOLDER;TARGET" "DEPENDS")
  pk_declare_room(${name} ${ROOM_FOLDER} ${ROOM_TARGET} ${ROOM_DEPENDS})
endfunction()

function(pk_sees_every_room target)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tools)
endfunction()
