/*
 * Marks a tab as chosen or not through the scale of its button, with a null controller meaning not
 * chosen.
 */
#include "ui/Tab.h"

#include "engine/Engine.h"
#include "ui/TabIcon.h"
#include "ui/TabViewController.h"

namespace ui {

Tab::Tab(std::string title, std::shared_ptr<engine::Sprite> iconSprite)
    : icon(std::move(iconSprite)), title(std::move(title)) {}

void Tab::Select(TabViewController* tabViewController) {
    if (tabViewController) {
        tabViewController->Log(title);
        // The scale is absolute, so choosing a tab twice does not enlarge it twice.
        if (tabIcon && tabIcon->Transform)
            tabIcon->Transform->SetLocalScale({1.18f, 1.18f, 1.18f});
    } else if (tabIcon && tabIcon->Transform) {
        tabIcon->Transform->SetLocalScale(engine::Vec3::One());
    }
}

} // namespace ui
