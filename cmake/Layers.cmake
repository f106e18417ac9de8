# The program's layers, from the ground up: each with its folders and the layers it stands on. The
# targets of a folder compile against its layer's include root (bn_layer), a folder of the build that
# links the layer's own folders and those of every layer below it, named as the includes name them:
# from the repository's root ("skin/core/x.h"), the services' folders from services/ ("codepage/x.h").
# An include of a folder above the layer or beside it names no file there, and the source does not
# compile: in the libraries, their testing/ folders, the benchmarks and the programs alike. A test
# compiles against the roots of the libraries it links as well (bn_add_test, cmake/Testing.cmake): a
# control's test works on a form skinned as the program skins it.
#
# bn_define_layer(name FOLDERS folder... [ON layer...]): a folder is a path from the sources' root, or
# name=path where the includes name it otherwise.
if(NOT BN_LAYER_SOURCE_DIR)
  # The fuzz build compiles a copy of the portable folders and sets its own.
  set(BN_LAYER_SOURCE_DIR "${CMAKE_SOURCE_DIR}")
endif()

function(bn_define_layer name)
  cmake_parse_arguments(L "" "" "FOLDERS;ON" ${ARGN})
  set(own)
  foreach(folder IN LISTS L_FOLDERS)
    if(NOT folder MATCHES "=")
      set(folder "${folder}=${folder}")
    endif()
    list(APPEND own "${folder}")
  endforeach()
  set(folders ${own})
  foreach(layer IN LISTS L_ON)
    get_property(below GLOBAL PROPERTY BN_LAYER_FOLDERS_${layer})
    if(NOT below)
      message(FATAL_ERROR "Layer ${name} stands on ${layer}, which is not defined before it")
    endif()
    list(APPEND folders ${below})
  endforeach()
  list(REMOVE_DUPLICATES folders)
  # By the names the includes give, a folder before the folders inside it.
  list(TRANSFORM folders REPLACE "=" " =")
  list(SORT folders)
  list(TRANSFORM folders REPLACE " =" "=")
  set_property(GLOBAL PROPERTY BN_LAYER_FOLDERS_${name} ${folders})
  set_property(GLOBAL APPEND PROPERTY BN_LAYER_ALL_FOLDERS ${own})
endfunction()

bn_define_layer(services FOLDERS codepage=services/codepage calendar=services/calendar hanzi=services/hanzi
                measuring=services/measuring)
bn_define_layer(runtime FOLDERS runtime ON services)
bn_define_layer(db FOLDERS runtime/db ON runtime)
bn_define_layer(forms FOLDERS runtime/forms ON db)
bn_define_layer(naming FOLDERS naming ON db)
bn_define_layer(data FOLDERS data ON db)
bn_define_layer(gdiplus FOLDERS gdiplus ON runtime)
bn_define_layer(skin_core FOLDERS skin/core ON gdiplus forms)
bn_define_layer(skin_controls FOLDERS skin/controls ON skin_core)
bn_define_layer(skin_custom FOLDERS skin/custom ON skin_controls)
bn_define_layer(skin_forms FOLDERS skin/forms ON skin_custom)
bn_define_layer(app FOLDERS app ON skin_forms naming data)
bn_define_layer(tools FOLDERS tools ON app)
# The rooms of the journeys and the explorer inside tools/: the journeys run on the runner; they and
# the explorer stand on what both share and on the real input.
bn_define_layer(journey_input FOLDERS tools/journey/input ON app)
bn_define_layer(journey_shared FOLDERS tools/journey/shared ON app)
bn_define_layer(journey_runner FOLDERS tools/journey/runner ON journey_shared journey_input)
bn_define_layer(journeys FOLDERS tools/journey/journeys ON journey_runner)
bn_define_layer(explorer FOLDERS tools/journey/explorer ON journey_shared journey_input)

# Links `source` as `link`, leaving out the folders of other layers that it holds (runtime/ holds
# forms/): such a folder becomes a folder of links to its entries. A new entry there configures again.
function(bn_link_layer_folder link source outside)
  set(held)
  foreach(other IN LISTS outside)
    if(other STREQUAL source)
      return()
    endif()
    string(FIND "${other}" "${source}/" at)
    if(at EQUAL 0)
      list(APPEND held "${other}")
    endif()
  endforeach()
  if(NOT held)
    if(EXISTS "${source}")
      file(CREATE_LINK "${source}" "${link}" SYMBOLIC)
    endif()
    return()
  endif()
  file(MAKE_DIRECTORY "${link}")
  file(GLOB entries CONFIGURE_DEPENDS LIST_DIRECTORIES true RELATIVE "${source}" "${source}/*")
  foreach(entry IN LISTS entries)
    bn_link_layer_folder("${link}/${entry}" "${source}/${entry}" "${held}")
  endforeach()
endfunction()

function(bn_make_layer_root name root)
  get_property(folders GLOBAL PROPERTY BN_LAYER_FOLDERS_${name})
  get_property(all GLOBAL PROPERTY BN_LAYER_ALL_FOLDERS)
  set(outside)
  foreach(folder IN LISTS all)
    if(NOT folder IN_LIST folders)
      string(REGEX REPLACE "^[^=]*=" "" path "${folder}")
      list(APPEND outside "${BN_LAYER_SOURCE_DIR}/${path}")
    endif()
  endforeach()
  # Made afresh at every configure, so that no link outlives its folder (the links go, never what they
  # point at).
  file(REMOVE_RECURSE "${root}")
  file(MAKE_DIRECTORY "${root}")
  foreach(folder IN LISTS folders)
    string(REGEX MATCH "^[^=]*" link "${folder}")
    string(REGEX REPLACE "^[^=]*=" "" path "${folder}")
    # A folder inside one linked whole already (runtime/db in runtime/) is there.
    set(linked FALSE)
    set(prefix "")
    string(REPLACE "/" ";" parts "${link}")
    foreach(part IN LISTS parts)
      string(APPEND prefix "${part}")
      if(IS_SYMLINK "${root}/${prefix}")
        set(linked TRUE)
      endif()
      string(APPEND prefix "/")
    endforeach()
    if(NOT linked)
      get_filename_component(parent "${root}/${link}" DIRECTORY)
      file(MAKE_DIRECTORY "${parent}")
      bn_link_layer_folder("${root}/${link}" "${BN_LAYER_SOURCE_DIR}/${path}" "${outside}")
    endif()
  endforeach()
endfunction()

# bn_layer(name): the targets of the calling folder (and of the folders it adds, until one names its
# own) compile against the layer's include root.
function(bn_layer name)
  get_property(folders GLOBAL PROPERTY BN_LAYER_FOLDERS_${name})
  if(NOT folders)
    message(FATAL_ERROR "bn_layer: no layer ${name} (cmake/Layers.cmake)")
  endif()
  set(root "${CMAKE_BINARY_DIR}/layers/${name}")
  get_property(made GLOBAL PROPERTY BN_LAYER_MADE_${name})
  if(NOT made)
    bn_make_layer_root(${name} "${root}")
    set_property(GLOBAL PROPERTY BN_LAYER_MADE_${name} TRUE)
  endif()
  set_property(DIRECTORY PROPERTY INCLUDE_DIRECTORIES "${root}")
endfunction()
