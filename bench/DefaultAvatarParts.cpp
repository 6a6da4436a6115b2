// Prints the part pictures of the default avatar in the order the export blends them, one a line: the
// picture's file and the column and row of its top-left corner on the 1024 x 1024 canvas. The speed
// script gives the same pictures at the same places to general image tools, to compare their time
// with the renderer's.

#include "ShippedApp.h"

#include "engine/image/Texture.h"
#include "export/AvatarComposer.h"

#include <iostream>

int main() {
    ShippedApp app("parts");
    AvatarComposer composer(app.Hub().loadedParts, app.Engine().Log());
    AvatarComposer::Plan plan = composer.PlanAll(AvatarComposer::CanvasStart::BaseLayer);
    if (!plan.base) {
        std::cerr << "the default avatar has no base layer\n";
        return 1;
    }
    auto print = [](const AvatarComposer::Draw& draw) {
        const std::filesystem::path& file = draw.picture->PendingFile();
        std::cout << (file.empty() ? draw.picture->Name() : file.string()) << ' ' << 1024 - draw.finishX - draw.size
                  << ' ' << draw.finishY << '\n';
    };
    print(*plan.base);
    for (const AvatarComposer::Draw& draw : plan.draws)
        print(draw);
    return 0;
}
