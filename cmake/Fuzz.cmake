# Fuzzing with libFuzzer, ASan and UBSan. These come with clang, which is not the project's compiler,
# so the targets are built by commands of their own.

find_program(FUZZ_COMPILER NAMES clang++ clang++-14 REQUIRED)
set(FUZZ_OPTIONS -std=c++20 -O1 -g1 -I${PROJECT_SOURCE_DIR} -I${PROJECT_BINARY_DIR}
    -D_GLIBCXX_ASSERTIONS
    -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all)

# add_fuzz_target(<name> SOURCES <file>...    from the repository's root
#                        SEEDS <folder>...    which the build fills
#                        [DEPENDS <target>...])
#
# Makes build/fuzz/<name> and the test Fuzz.<name>, a short run with a fixed seed. For a long one:
#
#     mkdir corpus && build/fuzz/<name> -max_total_time=600 corpus <the seed folders>
function(add_fuzz_target name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;SEEDS;DEPENDS")
    set(program ${PROJECT_BINARY_DIR}/fuzz/${name})
    set(work ${program}.work)
    file(MAKE_DIRECTORY ${work})

    set(objects)
    foreach(source ${arg_SOURCES})
        string(MAKE_C_IDENTIFIER ${source} stem)
        set(object ${work}/${stem}.o)
        add_custom_command(OUTPUT ${object}
            COMMAND ${CMAKE_CXX_COMPILER_LAUNCHER} ${FUZZ_COMPILER} ${FUZZ_OPTIONS}
                    -MD -MF ${object}.d -c ${PROJECT_SOURCE_DIR}/${source} -o ${object}
            DEPENDS ${PROJECT_SOURCE_DIR}/${source}
            DEPFILE ${object}.d
            COMMENT "Compiling ${source} for fuzzing")
        list(APPEND objects ${object})
    endforeach()
    add_custom_command(OUTPUT ${program}
        COMMAND ${FUZZ_COMPILER} ${FUZZ_OPTIONS} ${objects} -o ${program}
        DEPENDS ${objects}
        COMMENT "Linking fuzz target ${name}")
    add_custom_target(fuzz_${name} ALL DEPENDS ${program} ${arg_DEPENDS})

    # New inputs go to the first folder. An empty one keeps the seeds clean and runs alike.
    add_test(NAME Fuzz.${name} WORKING_DIRECTORY ${work}
        COMMAND sh -c "rm -rf corpus && mkdir corpus && exec \"$@\"" sh
                ${program} -seed=1 -runs=40000 -max_total_time=20 -max_len=4096 corpus ${arg_SEEDS})
endfunction()
