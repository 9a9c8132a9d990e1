# Sources compile in batches, which keeps a full build to minutes. Names in anonymous namespaces must
# therefore be unique within a module.
set(CMAKE_UNITY_BUILD ON CACHE BOOL "Compile sources in batches")
set(CMAKE_UNITY_BUILD_BATCH_SIZE 10)

add_library(common INTERFACE)
target_include_directories(common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(common INTERFACE PkgConfig::Fmt Threads::Threads)

# lumfern_precompile(<name> <header> [<compile option>...]) makes a header for other targets to reuse.
function(lumfern_precompile name header)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE common)
    target_compile_options(${name} PRIVATE ${ARGN})
    target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/${header})
endfunction()

lumfern_precompile(precompiled Precompiled.h)
lumfern_precompile(precompiled_optimised Precompiled.h -O2)

# Layers are what programs link. Their modules are object libraries, so that a view which only registers
# itself is not dropped by the linker.
foreach(layer core engine device game server)
    add_library(${layer}_layer INTERFACE)
    target_link_libraries(${layer}_layer INTERFACE common)
endforeach()
target_link_libraries(engine_layer INTERFACE core_layer)
target_link_libraries(device_layer INTERFACE engine_layer)
target_link_libraries(game_layer INTERFACE device_layer)
target_link_libraries(server_layer INTERFACE core_layer)

# lumfern_module(<name> [LAYER <layer>] [OPTIMISED] SOURCES <file>... [LIBRARIES <library>...])
# The default layer is game. OPTIMISED is for hot code, which is optimised in every preset.
function(lumfern_module name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG OPTIMISED LAYER "SOURCES;LIBRARIES")
    if(NOT ARG_LAYER)
        set(ARG_LAYER game)
    endif()
    add_library(${name} OBJECT ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE common ${ARG_LIBRARIES})
    if(ARG_OPTIMISED)
        target_compile_options(${name} PRIVATE -O2)
        target_precompile_headers(${name} REUSE_FROM precompiled_optimised)
    else()
        target_precompile_headers(${name} REUSE_FROM precompiled)
    endif()
    target_sources(${ARG_LAYER}_layer INTERFACE $<TARGET_OBJECTS:${name}>)
    target_link_libraries(${ARG_LAYER}_layer INTERFACE $<LINK_ONLY:${name}>)
endfunction()
