# The program's version resource: app/version.rc.in, filled in from the build's facts,
# compiled to a .res file by llvm-rc and embedded in an executable's .rsrc section, where the
# version-information functions of winapi/ find it when they read the program file.
find_program(KV_RESOURCE_COMPILER NAMES llvm-rc llvm-rc-14 REQUIRED
    DOC "Resource compiler that turns the version resource script into a .res file")

set(KV_VERSION_RC "${PROJECT_BINARY_DIR}/version.rc")
configure_file("${PROJECT_SOURCE_DIR}/app/version.rc.in" "${KV_VERSION_RC}" @ONLY)

# Embeds the version resource in TARGET, an executable.
function(kv_add_version_resource target)
    set(dir "${CMAKE_CURRENT_BINARY_DIR}/${target}_version")
    set(KV_VERSION_RES "${dir}/version.res")
    if(KV_VERSION_RES MATCHES "[\"\\\\\n]")
        message(FATAL_ERROR "The build directory path must not hold quotes or backslashes: ${dir}")
    endif()
    # llvm-rc also takes Windows-style options, so an absolute input path such as /ci/... or
    # /data/... would be read as the /c or /d option. The compiler therefore runs in the output
    # folder and is given a relative path, which always starts with "..".
    file(RELATIVE_PATH script "${dir}" "${KV_VERSION_RC}")
    add_custom_command(
        OUTPUT "${KV_VERSION_RES}"
        COMMAND "${KV_RESOURCE_COMPILER}" -no-preprocess -c 65001 -fo version.res "${script}"
        DEPENDS "${KV_VERSION_RC}"
        WORKING_DIRECTORY "${dir}"
        COMMENT "Compiling the version resource of ${target}"
        VERBATIM
    )
    configure_file("${PROJECT_SOURCE_DIR}/cmake/version_resource.cpp.in"
        "${dir}/version_resource.cpp" @ONLY)
    set_source_files_properties("${dir}/version_resource.cpp" PROPERTIES
        OBJECT_DEPENDS "${KV_VERSION_RES}")
    target_sources(${target} PRIVATE "${dir}/version_resource.cpp")
endfunction()
