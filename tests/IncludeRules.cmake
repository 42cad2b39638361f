# Fails when a file under src/ includes a project header from a folder its
# own folder may not depend on. Each rule is "folder:allowed,allowed"; a
# folder may always include its own headers.
set(rules
  "platform:"
  "platform/imaging:platform"
  "platform/desktop:platform"
  "library:platform,engine"
  "engine:platform,library"
  "render:platform,library,engine,platform/imaging,platform/desktop"
  "platform/widgets:platform,platform/imaging"
  "icon:"
  "dialogs:platform,library,engine,platform/imaging,platform/widgets"
  "tray:platform,library,engine,platform/imaging,platform/desktop,render,platform/widgets,icon,dialogs"
  "window/core:platform,library,engine"
  "window:platform,library,engine,platform/imaging,platform/desktop,render,platform/widgets,icon,dialogs,tray,window/core"
  "app:platform,library,engine,platform/imaging,platform/desktop,render,platform/widgets,icon,dialogs,tray,window,window/core"
)
set(known_folders)
foreach(rule ${rules})
  string(REGEX REPLACE ":.*" "" folder "${rule}")
  list(APPEND known_folders ${folder})
endforeach()

set(failures "")
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}/src ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/src/*.h)
foreach(source ${sources})
  get_filename_component(folder ${source} DIRECTORY)
  list(FIND known_folders "${folder}" index)
  if(index EQUAL -1)
    string(APPEND failures "  src/${source}: folder ${folder} has no include rule\n")
    continue()
  endif()
  list(GET rules ${index} rule)
  string(REGEX REPLACE "^[^:]*:" "" more "${rule}")
  string(REPLACE "," ";" more "${more}")
  set(allowed ${folder} ${more})
  file(STRINGS ${SOURCE_DIR}/src/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"")
  foreach(line ${includes})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([^\"]*)\".*" "\\1" header "${line}")
    get_filename_component(target_folder ${header} DIRECTORY)
    if(target_folder STREQUAL "")
      continue() # a generated header beside the file
    endif()
    list(FIND allowed "${target_folder}" ok)
    if(ok EQUAL -1)
      string(APPEND failures "  src/${source}: includes ${header}\n")
    endif()
  endforeach()
endforeach()
if(NOT failures STREQUAL "")
  message(FATAL_ERROR "Includes across a forbidden direction:\n${failures}")
endif()
