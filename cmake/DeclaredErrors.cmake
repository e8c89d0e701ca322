# Lists the return codes that the headers of os2/ declare, so that the runtime can check its names
# against them: a trace names a number as the code that made it does.
#
#     cmake -DOUTPUT=<file.inc> -DHEADERS=<header>;... -P DeclaredErrors.cmake
#
# Each code is a line `inline constexpr <type> <name> = <value>;`, and becomes DECLARED_ERROR(name)
# for a code of the Control Program or DECLARED_PM_ERROR(name) for one of the window system.

set(includes "")
set(rows "")
list(SORT HEADERS)
foreach(header ${HEADERS})
    file(STRINGS ${header} lines REGEX "^inline constexpr [A-Za-z0-9_]+ (NO_ERROR|ERROR_|PMERR_)")
    if(NOT lines)
        continue()
    endif()
    cmake_path(GET header PARENT_PATH folder)
    cmake_path(GET folder FILENAME folder)
    cmake_path(GET header FILENAME name)
    string(APPEND includes "#include \"${folder}/${name}\"\n")
    foreach(line ${lines})
        if(NOT line MATCHES "^inline constexpr [A-Za-z0-9_]+ ([A-Z0-9_]+) = [^;]+;")
            message(FATAL_ERROR "${header}: not one code to a line: ${line}")
        endif()
        set(code ${CMAKE_MATCH_1})
        if(code MATCHES "^PMERR_")
            string(APPEND rows "DECLARED_PM_ERROR(${code})\n")
        else()
            string(APPEND rows "DECLARED_ERROR(${code})\n")
        endif()
    endforeach()
endforeach()

file(CONFIGURE OUTPUT ${OUTPUT} CONTENT
     "// Made by the build from the headers of os2/.\n${includes}\n${rows}" @ONLY)
