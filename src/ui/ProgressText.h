#pragma once

#include "engine/scene/Component.h"

#include <optional>
#include <string>

namespace engine {
class Label;
}

namespace ui {

// Writes a progress bar's fill as a percentage: the integer part of the fill's horizontal scale times
// 100 and "%" ("42%" at 0.425, "99%" at 0.999), nothing while the bar is empty. The scene sets the label
// and the bar's fill, whose scale the export's progress moves.
class ProgressText : public engine::ComponentOf<ProgressText> {
public:
    engine::Label* Label = nullptr;
    engine::RectTransform* Image = nullptr;

    // The label's text for a fill scale `s`.
    static std::string TextFor(float s);

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    // After the frame's tasks, which move the bar during an export, so that the drawn frame shows the
    // label and the bar alike.
    void OnAfterFrame() override;

private:
    // The percentage the label shows (none: the bar is empty). The label is written only when it
    // changes, so that a steady bar costs no drawing.
    std::optional<int> shown;
    bool written = false;
};

} // namespace ui
