#include "model/Layers.h"

#include "export/TransparencyCapture.h"

namespace model {

void Layers::ExportAvatar() { StartTask(TransparencyCapture::Screenshot(this, loadedParts, false)); }

void Layers::ShareAvatar() { StartTask(TransparencyCapture::Share(this, loadedParts)); }

} // namespace model
