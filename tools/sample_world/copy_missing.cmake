# Copies SRC to DST only when the folder holds no file of that name in any
# letter case, so the player's own settings stay.
get_filename_component(folder "${DST}" DIRECTORY)
get_filename_component(name "${DST}" NAME)
string(TOLOWER "${name}" wanted)
file(GLOB entries RELATIVE "${folder}" "${folder}/*")
foreach(entry IN LISTS entries)
  string(TOLOWER "${entry}" lower)
  if(lower STREQUAL wanted)
    return()
  endif()
endforeach()
file(COPY_FILE "${SRC}" "${DST}")
