// The desktop's share sheet: the address of the folder it opens.

#include "platform/desktop/DesktopShareSheet.h"

#include <gtest/gtest.h>

namespace {

TEST(DesktopShareSheet, TheFolderAddressEscapesEverythingButPlainPathCharacters) {
    struct Case {
        const char* folder;
        const char* address;
    };
    const Case cases[] = {
        {"/tmp/data", "file:///tmp/data"},
        {"/tmp/my data/a#b?c", "file:///tmp/my%20data/a%23b%3Fc"},
        {"/tmp/x/../y", "file:///tmp/y"},
        {"/tmp/\xC3\xA9t\xC3\xA9", "file:///tmp/%C3%A9t%C3%A9"},
        {"/tmp/a;rm -rf ~", "file:///tmp/a%3Brm%20-rf%20~"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::DesktopShareSheet::FolderAddress(c.folder), c.address) << c.folder;
}

} // namespace
