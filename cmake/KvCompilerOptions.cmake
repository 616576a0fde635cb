# Warnings and the optional sanitizer build, applied to every target of the project.
add_library(kv_options INTERFACE)
target_compile_features(kv_options INTERFACE cxx_std_20)
target_compile_options(kv_options INTERFACE -Wall -Wextra -Wpedantic)
if(KV_WERROR)
    target_compile_options(kv_options INTERFACE -Werror)
endif()

if(KV_SANITIZE)
    set(kv_sanitizers -fsanitize=address,undefined,leak -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_compile_options(kv_options INTERFACE ${kv_sanitizers})
    target_link_options(kv_options INTERFACE ${kv_sanitizers})
endif()

# The fuzz targets' coverage instrumentation and sanitizers reach the library through here; the
# targets themselves add libFuzzer's main (fuzz/CMakeLists.txt).
if(KV_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "KV_FUZZ needs clang: -DCMAKE_CXX_COMPILER=clang++")
    endif()
    target_compile_options(kv_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined
        -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(kv_options INTERFACE -fsanitize=address,undefined)
endif()
