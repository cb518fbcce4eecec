# Compresses IN into OUT as Debian wants documentation and manual pages: best compression, no
# name or time stamp in the header, so that the same input always gives the same bytes.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND "${GZIP}" -9 -n -c "${IN}" OUTPUT_FILE "${OUT}" COMMAND_ERROR_IS_FATAL ANY)
