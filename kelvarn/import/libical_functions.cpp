#include "kelvarn/import/libical_functions.h"

#include <dlfcn.h>

#include <string>
#include <type_traits>

#include "kelvarn/import/file_refusal.h"

namespace kelvarn::files {

namespace {

// The library's file name with its ABI version (libical.so.3), given by the build from the
// libical it compiled against, so that the functions match the declarations used here.
constexpr const char* kLibraryName = KV_LIBICAL_SONAME;

LibIcal load(std::string_view source) {
    // Loaded once and kept for the life of the program.
    void* library = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr)
        refuse(source, 0,
               std::string("iCalendar files need ") + kLibraryName + ", which could not be loaded");
    LibIcal functions{};
    const auto find = [&](auto& function, const char* name) {
        function =
            reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
        if (function == nullptr) refuse(source, 0, std::string(kLibraryName) + " lacks " + name);
    };
#define KV_LIBICAL_FIND(name) find(functions.name, #name);
    KV_LIBICAL_FUNCTIONS(KV_LIBICAL_FIND)
#undef KV_LIBICAL_FIND
    return functions;
}

}  // namespace

const LibIcal& libIcal(std::string_view source) {
    // A load that throws leaves the static unset, and the next call tries again.
    static const LibIcal functions = load(source);
    return functions;
}

}  // namespace kelvarn::files
