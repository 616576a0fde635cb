# The program's facts, defined once here and read by the version resource, the windows, the
# tests and the benchmarks: the target kv_build_info brings the generated header
# "kv_build_info.h", and scripts read the title from generated/application_title.txt.
set(KV_APPLICATION_TITLE "Kelvarn Date Calculator")
set(KV_PRODUCT_NAME "${PROJECT_DESCRIPTION}")
set(KV_COMPANY_NAME "Kelvarn Software")
set(KV_COPYRIGHT "Copyright © 1998-2026 ${KV_COMPANY_NAME}")
# The product version names the release (MAJOR.MINOR); the file version the build.
set(KV_PRODUCT_VERSION "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0.0")

configure_file("${CMAKE_CURRENT_LIST_DIR}/kv_build_info.h.in"
    "${PROJECT_BINARY_DIR}/generated/kv_build_info.h" @ONLY)
# For scripts that look for the calculator window by its title (bench/startup).
file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/generated/application_title.txt"
    CONTENT "@KV_APPLICATION_TITLE@\n" @ONLY)
add_library(kv_build_info INTERFACE)
target_include_directories(kv_build_info INTERFACE "${PROJECT_BINARY_DIR}/generated")
