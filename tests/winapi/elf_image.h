#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A small 64-bit little-endian ELF image laid out as a linker does: the file header, the
// sections' contents, the section name table, then the section header table.
namespace elf_image {

inline constexpr std::size_t kSectionTableOffsetField = 40;  // e_shoff
inline constexpr std::size_t kSectionEntrySizeField = 58;    // e_shentsize
inline constexpr std::size_t kSectionCountField = 60;        // e_shnum
inline constexpr std::size_t kNamesIndexField = 62;          // e_shstrndx
inline constexpr std::size_t kSectionNameField = 0;          // sh_name
inline constexpr std::size_t kSectionTypeField = 4;          // sh_type
inline constexpr std::size_t kSectionOffsetField = 24;       // sh_offset
inline constexpr std::size_t kSectionSizeField = 32;         // sh_size
inline constexpr std::size_t kSectionLinkField = 40;         // sh_link
inline constexpr std::uint32_t kProgBits = 1;
inline constexpr std::uint32_t kNoBits = 8;

struct Section {
    std::string name;
    std::string contents;
    std::uint32_t type = kProgBits;
};

inline void put(std::string& image, std::size_t offset, std::uint64_t value, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        image[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

inline std::uint64_t get(const std::string& image, std::size_t offset, std::size_t size) {
    std::uint64_t value = 0;
    for (std::size_t i = size; i-- > 0;) {
        value = (value << 8) | static_cast<unsigned char>(image[offset + i]);
    }
    return value;
}

// The sections come at indexes 1 to n, the name table at n + 1.
inline std::string build(const std::vector<Section>& sections) {
    std::string image(64, '\0');
    image.replace(0, 7,
                  "\x7F"
                  "ELF\x02\x01\x01");
    struct Placed {
        std::uint64_t name, type, offset, size;
    };
    std::vector<Placed> placed;
    std::string names(1, '\0');
    for (const Section& s : sections) {
        placed.push_back({names.size(), s.type, image.size(), s.contents.size()});
        names += s.name + '\0';
        image += s.contents;
    }
    placed.push_back({names.size(), 3, image.size(), 0});  // SHT_STRTAB
    names += ".shstrtab";
    names += '\0';
    placed.back().size = names.size();
    image += names;
    const std::size_t table = image.size();
    image.append(64 * (placed.size() + 1), '\0');
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const std::size_t entry = table + 64 * (i + 1);
        put(image, entry + kSectionNameField, placed[i].name, 4);
        put(image, entry + kSectionTypeField, placed[i].type, 4);
        put(image, entry + kSectionOffsetField, placed[i].offset, 8);
        put(image, entry + kSectionSizeField, placed[i].size, 8);
    }
    put(image, kSectionTableOffsetField, table, 8);
    put(image, kSectionEntrySizeField, 64, 2);
    put(image, kSectionCountField, placed.size() + 1, 2);
    put(image, kNamesIndexField, placed.size(), 2);
    return image;
}

// The file offset of section header index.
inline std::size_t sectionHeader(const std::string& image, std::size_t index) {
    return get(image, kSectionTableOffsetField, 8) + 64 * index;
}

}  // namespace elf_image
