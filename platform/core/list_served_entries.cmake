# Writes OUTPUT, the table of served entries: a row for each function with an ordinal in its ABI tag
# that OBJECTS define.

execute_process(COMMAND ${NM} --defined-only --extern-only --demangle ${OBJECTS}
                OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "[abi:" "<" symbols "${symbols}") # a bracket would upset CMake's lists
string(REGEX MATCHALL " T [A-Za-z0-9_]+<[A-Z][A-Z0-9]*_[0-9]+(_16)?" entries "${symbols}")
list(SORT entries)

set(rows)
foreach(entry ${entries})
    string(REGEX MATCH " T (.+)<([A-Z0-9]+)_([0-9]+)(_16)?" entry "${entry}")
    set(form 32)
    if(CMAKE_MATCH_4)
        set(form 16)
    endif()
    string(APPEND rows "    Served${form}<${CMAKE_MATCH_1}>"
                       "(\"${CMAKE_MATCH_2}\", ${CMAKE_MATCH_3}, \"${CMAKE_MATCH_1}\"),\n")
endforeach()

set(includes)
file(GLOB headers RELATIVE ${ROOT} ${ROOT}/os2/*.h)
foreach(header ${headers})
    file(READ ${ROOT}/${header} text)
    if(text MATCHES "ENTRY(16)?\\(")
        string(APPEND includes "#include \"${header}\"\n")
    endif()
endforeach()

file(WRITE ${OUTPUT} "${includes}#include \"platform/core/served_table.h\"

static constexpr ServedEntry Rows[] = {
${rows}};
constinit const std::span<const ServedEntry> ServedEntries = Rows;
")
