/*
 * Compares the bar's percentage with the last one written after each frame, and sets the label
 * only on a change.
 */
#include "ui/ProgressText.h"

#include "engine/gui/Label.h"
#include "engine/scene/CloneMap.h"

namespace ui {

namespace {

std::optional<int> PercentOf(float s) { return s == 0 ? std::nullopt : std::optional<int>(int(s * 100)); }

} // namespace

std::string ProgressText::TextFor(float s) {
    std::optional<int> percent = PercentOf(s);
    return percent ? std::to_string(*percent) + "%" : std::string();
}

void ProgressText::OnAfterFrame() {
    if (!Label || !Image)
        return;
    float s = Image->LocalScale().x;
    // An empty bar equals the initial `shown`, so `written` is what lets the first text through
    // and clears the label.
    std::optional<int> percent = PercentOf(s);
    if (written && percent == shown)
        return;
    shown = percent;
    written = true;
    Label->SetText(TextFor(s));
}

void ProgressText::RemapReferences(const engine::CloneMap& map) {
    map.Remap(Label);
    map.Remap(Image);
}

} // namespace ui
