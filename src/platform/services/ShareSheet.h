#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// What the user shares: a text and one picture encoded as JPEG.
struct ShareContent {
    std::string text;
    std::vector<uint8_t> jpeg;
};

// The native service that hands a text and a picture to the system's share sheet, where the user
// picks where they go. The export's share mode calls it; each platform has its own.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    // Shows the sheet with `content`; the sheet owns the content from now on.
    virtual void Show(ShareContent content) = 0;
};

} // namespace platform
