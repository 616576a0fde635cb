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
