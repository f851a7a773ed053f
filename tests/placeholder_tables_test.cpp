// An asset folder's placeholder sizes: its table, then the override folder's
// rows, read by one call (the desktop program, the harness and the picture
// list all read them so).
#include <gtest/gtest.h>

#include <string>

#include "harness/harness.h"

using namespace wok;

namespace {
const std::string kData = std::string(WOK_SOURCE_DIR) + "/tests/data/placeholder_tables";
}  // namespace

TEST(PlaceholderTables, TheOverrideFolderWinsOverTheTableInNameOrder) {
    test::Harness h;
    auto& cache = TextureCache::instance();
    cache.reset();
    EXPECT_TRUE(cache.loadPlaceholderTables(kData + "/pack"));
    struct Case { const char* name; Size size; };
    const Case cases[] = {
        {"Bowl.png", {220, 110}},   // a_manchurian.tsv's row wins over the table's
        {"Pan.png", {320, 170}},    // b_noodles.tsv comes after a_manchurian.tsv
        {"Lid.png", {80, 80}},      // an override row that does not read leaves the table's
        {"Spoon.png", {50, 60}},    // notes.txt is not a table
        {"Wok.png", TextureCache::kDefaultPlaceholder},
    };
    for (const Case& c : cases) EXPECT_EQ(cache.placeholderSize(c.name), c.size) << c.name;

    // No table: the overrides are read all the same, and the call says the table is missing.
    cache.reset();
    EXPECT_FALSE(cache.loadPlaceholderTables(kData + "/overrides-only"));
    EXPECT_EQ(cache.placeholderSize("Bowl.png"), Size(9, 8));
    EXPECT_FALSE(cache.loadPlaceholderTables(kData + "/no-such-folder"));
    EXPECT_EQ(cache.placeholderSize("Bowl.png"), Size(9, 8));
}
