#pragma once

#include "app/CatalogueFixture.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace fuzz {

// The catalogue that the harnesses which run the editor start it on, shaped like the shipped one in
// little: a background with its gallery cell, a colourable head, a nullable hair whose two child layers
// take its parts, and multi-select accessories; four parts each and a padding line for most of them.
// Written once per process into a folder of its own; a harness may replace its texts (the catalogue,
// the padding table) before an editor starts on it.
inline const apptest::CatalogueFixture& SmallCatalogue() {
    static const apptest::CatalogueFixture fixture;
    static const bool written = [] {
        fixture.Xml(R"(<parts>
  <part file="background" z="0" />
  <part file="head" z="40" tag="skin" colorize="true" />
  <part file="hair" z="80" tag="hair" colorize="true" nullable="true">
    <part file="hair_back" z="10" tag="hair" />
    <part file="hair_front" z="85" tag="hair" />
  </part>
  <part file="accessories" z="90" colorize="true" multiselect="true" />
</parts>)");
        fixture.Sizes("background_0 1024 0 0\nhead_0 300 362 180\nhead_1 300 350 170\nhair_back_0 500 262 60\n"
                      "hair_front_2 480 272 40\naccessories_1 120 450 500\n");
        for (const char* title : {"background", "head", "hair", "accessories"})
            fixture.Previews(title, 0, 4);
        for (const char* title : {"background", "head", "hair_back", "hair_front", "accessories"})
            fixture.Images(title, 4);
        fixture.Png("MediaIcon");
        return true;
    }();
    (void)written;
    return fixture;
}

// Replaces a file with the fuzzer's input. A plain write, not the app's durable one: a harness writes
// thousands of times a second to a folder that it alone reads.
inline void WriteInput(const std::filesystem::path& file, const uint8_t* data, size_t size) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
}

} // namespace fuzz
