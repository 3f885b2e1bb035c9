# Debian's hardening flags: fortified functions, the stack protector, and
# relocations made read-only and bound at start. They are what
# dpkg-buildflags gives with every hardening feature on, where it is
# installed (without its optimisation and debug flags: the build type sets
# those), and the same flags elsewhere. Fortified functions need an
# optimised build, so a Debug build goes without them.
set(TREMOLAS_HARDENING_COMPILE -D_FORTIFY_SOURCE=2 -fstack-protector-strong -Wformat -Werror=format-security)
set(TREMOLAS_HARDENING_LINK -Wl,-z,relro -Wl,-z,now)
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(DPKG_BUILDFLAGS)
  set(ENV{DEB_BUILD_MAINT_OPTIONS} "hardening=+all optimize=-all reproducible=-all qa=-all sanitize=-all future=-all")
  set(TREMOLAS_HARDENING_COMPILE "")
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(COMMAND ${DPKG_BUILDFLAGS} --get ${kind} OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-(g.*|O.*)$")
    if(kind STREQUAL LDFLAGS)
      set(TREMOLAS_HARDENING_LINK ${flags})
    else()
      list(APPEND TREMOLAS_HARDENING_COMPILE ${flags})
    endif()
  endforeach()
endif()
list(TRANSFORM TREMOLAS_HARDENING_COMPILE REPLACE "^(-D_FORTIFY_SOURCE.*)$" "$<$<NOT:$<CONFIG:Debug>>:\\1>")
add_compile_options(${TREMOLAS_HARDENING_COMPILE})
add_link_options(${TREMOLAS_HARDENING_LINK})
