# Building OS/2 modules: g++ and ld make an ELF file that keeps its relocations, and os2link turns
# that into an LX file. docs/toolchain.md has the details.

set(OS2_MODULE_DIRECTORY ${PROJECT_BINARY_DIR}/os2)
set(OS2_LINKER_SCRIPT ${PROJECT_SOURCE_DIR}/toolchain/link/module.ld)

# OS/2 callers align the stack to 4 bytes, and the runtime finds callers through frame pointers.
# A stack grows a page at a time through its guard page, so a bigger frame touches each page.
add_library(os2_code INTERFACE)
target_compile_options(os2_code INTERFACE
    -m32 -march=i586 -fno-pic -U_FORTIFY_SOURCE
    "$<$<COMPILE_LANGUAGE:CXX>:-fno-exceptions;-fno-rtti;-fno-threadsafe-statics>"
    -fno-stack-protector -fcf-protection=none -fno-asynchronous-unwind-tables
    -fno-omit-frame-pointer -mpreferred-stack-boundary=2 -fstack-clash-protection)

# add_os2_library(<target> <source>...): a static library for modules to link.
function(add_os2_library target)
    add_library(${target} STATIC ${ARGN})
    if(target STREQUAL "os2_lib")
        target_link_libraries(${target} PUBLIC os2_code gcc)
    else()
        target_link_libraries(${target} PUBLIC os2_lib)
    endif()
endfunction()

# add_os2_module(<NAME.EXE or NAME.DLL> [SOURCES <file>...]
#                [DEFINITION <file.def>]   a program with nothing special to say needs none
#                [RESOURCES <file.res>]
#                [LIBRARIES <target>...]
#                [DIRECTORY <folder>]      where the module goes; build/os2 by default
#                [TARGET <name>])          for a second module of the same file name
#
# Makes the targets <name> and <name>.elf. The ELF file has the symbols that gdb needs.
function(add_os2_module file)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "DEFINITION;RESOURCES;DIRECTORY;TARGET"
                          "SOURCES;LIBRARIES")
    if(NOT arg_TARGET)
        set(arg_TARGET ${file})
    endif()
    if(NOT arg_DIRECTORY)
        set(arg_DIRECTORY ${OS2_MODULE_DIRECTORY})
    endif()
    if(NOT arg_SOURCES) # nothing but forwarders
        set(arg_SOURCES ${CMAKE_CURRENT_BINARY_DIR}/empty.cpp)
        file(GENERATE OUTPUT ${arg_SOURCES} CONTENT "")
    endif()
    set(elf ${arg_TARGET}.elf)
    set(output ${arg_DIRECTORY}/${file})

    add_executable(${elf} ${arg_SOURCES})
    target_link_libraries(${elf} PRIVATE ${arg_LIBRARIES} os2_lib)
    target_link_options(${elf} PRIVATE -m32 -nostdlib -static -no-pie -T ${OS2_LINKER_SCRIPT}
        LINKER:--emit-relocs,--unresolved-symbols=ignore-all,--build-id=none,-z,noexecstack)
    if(file MATCHES "\\.DLL$")
        target_link_options(${elf} PRIVATE LINKER:--defsym=ModuleBase=0x10000000)
    else()
        target_link_options(${elf} PRIVATE LINKER:--defsym=ModuleBase=0x10000,-u,StartProgram)
    endif()
    set_target_properties(${elf} PROPERTIES
        LINKER_LANGUAGE CXX
        LINK_DEPENDS ${OS2_LINKER_SCRIPT}
        RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/symbols)

    set(inputs)
    foreach(input ${arg_DEFINITION} ${arg_RESOURCES})
        cmake_path(ABSOLUTE_PATH input)
        list(APPEND inputs ${input})
    endforeach()
    file(MAKE_DIRECTORY ${arg_DIRECTORY})
    add_custom_command(OUTPUT ${output}
        COMMAND os2link ${output} $<TARGET_FILE:${elf}> ${inputs}
        DEPENDS os2link ${elf} ${inputs}
        COMMENT "Linking OS/2 module ${file}")
    add_custom_target(${arg_TARGET} ALL DEPENDS ${output})
endfunction()
