#include "winapi/elf_section.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "winapi/binary_fields.h"

namespace winapi {
namespace {

constexpr std::size_t kFileHeaderSize = 64;     // Elf64_Ehdr
constexpr std::size_t kSectionHeaderSize = 64;  // Elf64_Shdr
constexpr std::array<std::byte, 6> kIdentification = {
    std::byte{0x7F}, std::byte{'E'}, std::byte{'L'}, std::byte{'F'}, std::byte{2},  // ELFCLASS64
    std::byte{1},                                                                   // ELFDATA2LSB
};
constexpr std::uint32_t kExtendedIndex = 0xFFFF;  // SHN_XINDEX
constexpr std::uint32_t kNoBits = 8;              // SHT_NOBITS

// A field of a header that was read whole, so it is always there.
template <typename T>
T field(std::span<const std::byte> header, std::size_t offset) {
    return readLittleEndian<T>(header, offset).value_or(0);
}

// Random access to a stream whose reads are checked against its size.
class CheckedFile {
public:
    explicit CheckedFile(std::istream& stream) : stream_(stream) {
        stream_.seekg(0, std::ios::end);
        const std::streamoff end = stream_.tellg();
        size_ = end > 0 ? static_cast<std::uint64_t>(end) : 0;
    }

    std::uint64_t size() const { return size_; }

    bool holds(std::uint64_t offset, std::uint64_t count) const {
        return offset <= size_ && count <= size_ - offset;
    }

    bool read(std::uint64_t offset, std::span<std::byte> out) {
        if (!holds(offset, out.size())) return false;
        stream_.clear();
        stream_.seekg(static_cast<std::streamoff>(offset));
        stream_.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size()));
        return stream_.gcount() == static_cast<std::streamsize>(out.size());
    }

private:
    std::istream& stream_;
    std::uint64_t size_ = 0;
};

struct SectionHeader {
    std::uint32_t name = 0;
    std::uint32_t type = 0;
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
    std::uint32_t link = 0;
};

// The section header table; count entries of entrySize bytes, all inside the file.
struct SectionTable {
    std::uint64_t offset = 0;
    std::uint64_t entrySize = 0;
    std::uint64_t count = 0;
};

std::optional<SectionHeader> readSectionHeader(CheckedFile& file, const SectionTable& table,
                                               std::uint64_t index) {
    if (index >= table.count) return std::nullopt;
    std::array<std::byte, kSectionHeaderSize> raw{};
    if (!file.read(table.offset + index * table.entrySize, raw)) return std::nullopt;
    return SectionHeader{
        .name = field<std::uint32_t>(raw, 0),
        .type = field<std::uint32_t>(raw, 4),
        .offset = field<std::uint64_t>(raw, 24),
        .size = field<std::uint64_t>(raw, 32),
        .link = field<std::uint32_t>(raw, 40),
    };
}

// Whether the name table holds name, zero-terminated, at nameOffset. The table lies inside
// the file.
bool hasName(CheckedFile& file, const SectionHeader& names, std::uint32_t nameOffset,
             std::string_view name) {
    const std::uint64_t length = name.size() + 1;
    if (nameOffset > names.size || length > names.size - nameOffset) return false;
    std::vector<std::byte> stored(length);
    if (!file.read(names.offset + nameOffset, stored)) return false;
    return stored.back() == std::byte{0} &&
           std::equal(name.begin(), name.end(), stored.begin(),
                      [](char c, std::byte b) { return static_cast<std::byte>(c) == b; });
}

}  // namespace

std::optional<std::vector<std::byte>> readElfSection(std::istream& stream, std::string_view name) {
    CheckedFile file(stream);
    std::array<std::byte, kFileHeaderSize> header{};
    if (!file.read(0, header) ||
        !std::equal(kIdentification.begin(), kIdentification.end(), header.begin())) {
        return std::nullopt;
    }
    SectionTable table{.offset = field<std::uint64_t>(header, 40),
                       .entrySize = field<std::uint16_t>(header, 58),
                       .count = 1};
    std::uint64_t count = field<std::uint16_t>(header, 60);
    std::uint64_t namesIndex = field<std::uint16_t>(header, 62);
    if (table.offset == 0 || table.entrySize < kSectionHeaderSize ||
        !file.holds(table.offset, table.entrySize)) {
        return std::nullopt;
    }
    // Counts that do not fit the header are kept in section 0.
    if (count == 0 || namesIndex == kExtendedIndex) {
        const std::optional<SectionHeader> first = readSectionHeader(file, table, 0);
        if (!first) return std::nullopt;
        if (count == 0) count = first->size;
        if (namesIndex == kExtendedIndex) namesIndex = first->link;
    }
    if (count > (file.size() - table.offset) / table.entrySize) return std::nullopt;
    table.count = count;

    const std::optional<SectionHeader> names = readSectionHeader(file, table, namesIndex);
    if (!names || !file.holds(names->offset, names->size)) return std::nullopt;
    for (std::uint64_t index = 1; index < table.count; ++index) {
        const std::optional<SectionHeader> section = readSectionHeader(file, table, index);
        if (!section) return std::nullopt;
        if (section->type == kNoBits || !hasName(file, *names, section->name, name)) continue;
        if (!file.holds(section->offset, section->size)) return std::nullopt;
        std::vector<std::byte> contents(section->size);
        if (!file.read(section->offset, contents)) return std::nullopt;
        return contents;
    }
    return std::nullopt;
}

}  // namespace winapi
