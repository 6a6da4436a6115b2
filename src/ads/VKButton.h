#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace ads {

// The button to the maker's page on the social network, which only users whose device speaks Russian,
// Belarusian or Ukrainian see: it shows from the first frame for them, and hides once it has been pressed
// in this run. The scene puts it on its button and binds the press to Click.
class VKButton : public engine::ComponentOf<VKButton> {
public:
    std::string socialPage = "https://example.invalid/social/avatarmaker";

    // Opens the social page, then hides the button.
    void Click();

protected:
    void OnFirstFrame() override;
};

} // namespace ads
