# Warnings for the compilers that take GCC's flags; -Werror on request, so a
# newer compiler with new warnings still builds the program.
option(CAPITOL_WERROR "Treat compiler warnings as errors" OFF)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    add_compile_options(-Wall -Wextra)
    if(CAPITOL_WERROR)
        add_compile_options(-Werror)
    endif()
endif()
