# Each library of the project includes its headers from the repository
# root ("formula/formula.h"). So that an include across a forbidden edge
# fails to compile, a library does not see the root: it gets an include
# root of its own in the build tree, holding symbolic links to only the
# folders it may use.
#
#   tremolas_include_root(<target> FOLDERS <folder>... [WHOLE <folder>...])
#
# A folder named in FOLDERS shows its files but not its subfolders (the
# backends inside platform/ stay out of sight); one named in WHOLE shows
# all it holds. The root is the target's PRIVATE include directory: a
# target that uses another names that one's folders itself.
function(tremolas_include_root target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "FOLDERS;WHOLE")
  set(root ${PROJECT_BINARY_DIR}/include_roots/${target})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root})
  foreach(folder IN LISTS ARG_WHOLE)
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()
  foreach(folder IN LISTS ARG_FOLDERS)
    file(MAKE_DIRECTORY ${root}/${folder})
    file(GLOB files CONFIGURE_DEPENDS LIST_DIRECTORIES false ${PROJECT_SOURCE_DIR}/${folder}/*)
    foreach(file IN LISTS files)
      get_filename_component(name ${file} NAME)
      file(CREATE_LINK ${file} ${root}/${folder}/${name} SYMBOLIC)
    endforeach()
  endforeach()
  target_include_directories(${target} PRIVATE ${root})
endfunction()
