#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

// One button of an alert: its label and what a press does (after the dialog has closed).
struct AlertButton {
    std::string label;
    std::function<void()> action;
};

// The native service that shows a modal message with a title, a text and buttons. The export reports a
// saved picture with it; each platform has its own.
class AlertDialog {
public:
    virtual ~AlertDialog() = default;
    // Shows the dialog over everything else until one of its buttons is pressed.
    virtual void Show(const std::string& title, const std::string& message, std::vector<AlertButton> buttons) = 0;
};

} // namespace platform
