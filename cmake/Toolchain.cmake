set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(-pthread -Wall -Wextra -Wno-missing-field-initializers -Werror)
# The standard library warns about its own stable_sort, and class or struct is all one to our ABI.
add_compile_options(-Wno-deprecated-declarations -Wno-mismatched-tags)
# Prices and times depend on every float operation being rounded on its own.
add_compile_options(-ffp-contract=off)
# These let ccache reuse objects that were built on a precompiled header.
add_compile_options(-fdebug-compilation-dir=. "SHELL:-Xclang -fno-pch-timestamp")
set(CMAKE_CXX_COMPILER_LAUNCHER
    env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_DEPEND=1
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ccache)
add_link_options(-fuse-ld=mold)
# Every test program carries the whole game, so its debug sections are kept compressed.
add_link_options(-Wl,--compress-debug-sections=zlib)
