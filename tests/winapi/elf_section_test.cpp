#include "winapi/elf_section.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/winapi/elf_image.h"

using winapi::readElfSection;

namespace {

constexpr std::uint64_t kHuge = std::numeric_limits<std::uint64_t>::max();

std::optional<std::string> sectionOf(const std::string& image, std::string_view name) {
    std::istringstream stream(image);
    const std::optional<std::vector<std::byte>> section = readElfSection(stream, name);
    if (!section) return std::nullopt;
    return std::string(reinterpret_cast<const char*>(section->data()), section->size());
}

std::string sampleImage() {
    return elf_image::build({{".text", "code bytes"},
                             {".bss", "", elf_image::kNoBits},
                             {".rsrc", std::string("res\0data", 8)},
                             {".rsrc.extra", "other"}});
}

TEST(ReadElfSection, FindsSectionsByTheirWholeName) {
    const std::string image = sampleImage();
    EXPECT_EQ(sectionOf(image, ".rsrc"), std::string("res\0data", 8));
    EXPECT_EQ(sectionOf(image, ".rsrc.extra"), "other");
    EXPECT_EQ(sectionOf(image, ".text"), "code bytes");
    for (const char* missing : {".rsr", ".rsrc.", ".data", "", ".bss"}) {
        EXPECT_EQ(sectionOf(image, missing), std::nullopt) << missing;
    }
}

TEST(ReadElfSection, ReadsExtendedSectionCountAndNameIndexFromSectionZero) {
    std::string image = sampleImage();
    const std::uint64_t count = elf_image::get(image, elf_image::kSectionCountField, 2);
    const std::uint64_t names = elf_image::get(image, elf_image::kNamesIndexField, 2);
    const std::size_t zero = elf_image::sectionHeader(image, 0);
    elf_image::put(image, elf_image::kSectionCountField, 0, 2);
    elf_image::put(image, elf_image::kNamesIndexField, 0xFFFF, 2);
    elf_image::put(image, zero + elf_image::kSectionSizeField, count, 8);
    elf_image::put(image, zero + elf_image::kSectionLinkField, names, 4);
    EXPECT_EQ(sectionOf(image, ".rsrc.extra"), "other");
}

TEST(ReadElfSection, RefusesWhatIsNotA64BitLittleEndianElfFile) {
    std::string elf32 = sampleImage();
    elf32[4] = '\x01';
    std::string bigEndian = sampleImage();
    bigEndian[5] = '\x02';
    for (const std::string& image : {std::string(), std::string("#!/bin/sh\necho hello\n"),
                                     std::string(200, '\0'), elf32, bigEndian}) {
        EXPECT_EQ(sectionOf(image, ".rsrc"), std::nullopt);
    }
}

TEST(ReadElfSection, TruncatedImagesGiveNothing) {
    const std::string image = sampleImage();
    for (std::size_t length = 0; length < image.size(); ++length) {
        EXPECT_EQ(sectionOf(image.substr(0, length), ".rsrc"), std::nullopt) << length;
    }
}

TEST(ReadElfSection, AbsurdOffsetsAndLengthsGiveNothing) {
    const std::string image = sampleImage();
    const std::size_t rsrc = elf_image::sectionHeader(image, 3);
    const std::size_t names = elf_image::sectionHeader(image, 5);
    struct Case {
        const char* what;
        std::size_t offset;
        std::size_t size;
        std::uint64_t value;
    };
    const std::vector<Case> cases = {
        {"no section table", elf_image::kSectionTableOffsetField, 8, 0},
        {"table past the end", elf_image::kSectionTableOffsetField, 8, image.size()},
        {"table at the last byte", elf_image::kSectionTableOffsetField, 8, image.size() - 1},
        {"huge table offset", elf_image::kSectionTableOffsetField, 8, kHuge},
        {"zero entry size", elf_image::kSectionEntrySizeField, 2, 0},
        {"short entries", elf_image::kSectionEntrySizeField, 2, 63},
        {"huge entries", elf_image::kSectionEntrySizeField, 2, 0xFFFF},
        {"too many sections", elf_image::kSectionCountField, 2, 0xFFFE},
        {"name table index past the table", elf_image::kNamesIndexField, 2, 6},
        {"extended name index, section zero empty", elf_image::kNamesIndexField, 2, 0xFFFF},
        {"huge section offset", rsrc + elf_image::kSectionOffsetField, 8, kHuge},
        {"section past the end", rsrc + elf_image::kSectionOffsetField, 8, image.size() - 7},
        {"huge section size", rsrc + elf_image::kSectionSizeField, 8, kHuge},
        {"section longer than the file", rsrc + elf_image::kSectionSizeField, 8, image.size()},
        {"name past the name table", rsrc + elf_image::kSectionNameField, 4, 0xFFFFFFFF},
        {"huge name table offset", names + elf_image::kSectionOffsetField, 8, kHuge},
        {"huge name table size", names + elf_image::kSectionSizeField, 8, kHuge},
        {"name table too short for the name", names + elf_image::kSectionSizeField, 8, 15},
        {"contents not in the file", rsrc + elf_image::kSectionTypeField, 4, elf_image::kNoBits},
    };
    for (const Case& c : cases) {
        std::string corrupted = image;
        elf_image::put(corrupted, c.offset, c.value, c.size);
        EXPECT_EQ(sectionOf(corrupted, ".rsrc"), std::nullopt) << c.what;
    }
}

TEST(ReadElfSection, SurvivesEveryByteCorrupted) {
    const std::string image = sampleImage();
    for (std::size_t i = 0; i < image.size(); ++i) {
        for (const unsigned char value : {0x00, 0x7F, 0x80, 0xFF}) {
            std::string corrupted = image;
            corrupted[i] = static_cast<char>(value);
            const std::optional<std::string> section = sectionOf(corrupted, ".rsrc");
            if (section) {
                EXPECT_LE(section->size(), corrupted.size());
            }
        }
    }
}

}  // namespace
