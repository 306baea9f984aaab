# The target the build accepts, and the hardening every target of the project is built with.
# Included once from the root CMakeLists.txt, before any target is defined.

# The calculations need long double to be the x87 80-bit extended format with its 64-bit
# significand, and they set the x87 control and status words directly: only x86-64 has both
# (calc/NumberText.h checks the format again at compile time).
if(NOT CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$" OR NOT CMAKE_SIZEOF_VOID_P EQUAL 8)
  message(FATAL_ERROR
    "Pitwise builds only for x86-64: its calculations need long double to be the 80-bit x87 "
    "extended format. This target is '${CMAKE_SYSTEM_PROCESSOR}' with "
    "${CMAKE_SIZEOF_VOID_P}-byte pointers.")
endif()

# Position-independent executables, so that the program loads at a random address.
include(CheckPIESupported)
check_pie_supported(OUTPUT_VARIABLE pitwise_pie_output LANGUAGES CXX)
if(NOT CMAKE_CXX_LINK_PIE_SUPPORTED)
  message(WARNING "The linker cannot make a position-independent executable:\n${pitwise_pie_output}")
endif()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# Stack protector on functions with arrays or addresses of locals, in every build type.
add_compile_options(-fstack-protector-strong)

# The checked variants of the C library's string and memory functions. They need optimisation
# (glibc warns without it, and CI turns warnings into errors), so only the optimised build types
# get them; a Debug build, such as the sanitizer build, goes without. Flags that already choose a
# level (Debian's dpkg-buildflags do) are left alone, and so are sanitizer builds, where checked
# functions would hide accesses from AddressSanitizer's own interceptors.
if(NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE" AND NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize"
   AND NOT PITWISE_BUILD_FUZZERS)
  add_compile_options($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE>
                      $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-D_FORTIFY_SOURCE=2>)
endif()

# Relocations resolved at load time and made read-only before the program runs (full RELRO).
add_link_options(LINKER:-z,relro LINKER:-z,now)
