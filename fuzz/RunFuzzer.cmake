# Runs one fuzz target on a fresh copy of its seed corpus, so the inputs that
# libFuzzer adds never land in the source tree.
#   cmake -DFUZZER=<exe> -DCORPUS=<seed dir> -DDICT=<dictionary> -DWORK=<scratch dir>
#         -P RunFuzzer.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/corpus")
file(GLOB seeds "${CORPUS}/*")
file(COPY ${seeds} DESTINATION "${WORK}/corpus")

execute_process(
    COMMAND "${FUZZER}" -runs=4000 -max_len=4096 -seed=1 -timeout=10 "-dict=${DICT}"
            "-artifact_prefix=${WORK}/" "${WORK}/corpus"
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${FUZZER} failed (${result}); the input is in ${WORK}")
endif()
