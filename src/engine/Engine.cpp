/*
 * Runs one engine frame by frame on the backends it is given. The constructor connects the parts
 * and clears away what interrupted saves left; each RunFrame then moves the clock, brings in
 * events and deliveries, calls the scene and the tasks, and draws if something has changed. After
 * Shutdown, further calls of either do nothing.
 */
#include "engine/Engine.h"

#include "engine/backend/Display.h"
#include "engine/backend/FileSystem.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/EventSystem.h"
#include "engine/gui/LayoutGroup.h"
#include "engine/gui/SceneRenderer.h"

namespace engine {

Engine::Engine(EngineOptions options, EngineBackends backends)
    : display(backends.display), text(backends.text), files(backends.files), network(backends.network),
      log(options.logFile, options.echoLog), screen(display, files),
      application(options.facts, backends.system, backends.localClock, log), random(options.seed),
      resources(options.assetsFolder, &log), settings(options.facts.dataFolder, files, log),
      tasks([this](const std::string& line) { log.Write(line); }),
      deliveries([this](const std::string& line) { log.Write(line); }), web(backends.web, deliveries),
      scene(std::make_unique<SceneGraph>(*this, log, tasks)), events(std::make_unique<EventSystem>(*this)) {
    // A save cut short by a crash leaves its temporary file behind, which nothing would ever remove.
    if (!options.facts.dataFolder.empty())
        for (const std::filesystem::path& leftover : files.RemoveUnfinishedWrites(options.facts.dataFolder))
            log.Write("Removed " + leftover.string() + ", which an interrupted save left behind");
}

// Shuts down while the members still exist, since the objects' callbacks may reach them through
// the engine.
Engine::~Engine() { Shutdown(); }

GameObject& Engine::CreateObject(std::string name, GameObject* parent) {
    return scene->Create(std::move(name), parent);
}

GameObject& Engine::Instantiate(const GameObject& original, GameObject* parent, CloneListeners listeners) {
    return scene->Instantiate(original, parent, listeners);
}

void Engine::HandleEvents() {
    frameEvents.clear();
    display.PollEvents(frameEvents);
    // Injected events follow the backend's. The queue is emptied before any event is handled, so
    // one injected by a handler waits for the next frame and leaves the loop's vector untouched.
    frameEvents.insert(frameEvents.end(), std::make_move_iterator(injected.begin()),
                       std::make_move_iterator(injected.end()));
    injected.clear();
    for (const InputEvent& event : frameEvents) {
        switch (event.type) {
        case InputEvent::Type::KeyDown:
            input.PressKey(event.key, event.modifiers);
            break;
        case InputEvent::Type::TextInput:
            input.Type(event.text);
            break;
        case InputEvent::Type::Resize:
            screen.Refresh();
            RequestRedraw();
            break;
        case InputEvent::Type::Expose:
            RequestRedraw();
            break;
        case InputEvent::Type::Pause:
            scene->CallPause(true);
            break;
        case InputEvent::Type::Resume:
            scene->CallPause(false);
            break;
        case InputEvent::Type::Quit:
            application.Quit();
            break;
        default:
            events->Handle(event);
            break;
        }
    }
}

void Engine::RunFrame() {
    if (shutDown)
        return;
    int fixedSteps = time.Advance(display.NextFrameSeconds());
    tasks.SetClock(time.Now(), time.FrameCount());
    tasks.SetTiming(display.Timing());

    if (screen.Refresh())
        RequestRedraw();
    // Canvases are updated before the events are handled, and again after the scene's calls, which
    // may have changed them.
    UpdateCanvases(*scene);
    HandleEvents();
    deliveries.RunPosted();
    for (int i = 0; i < fixedSteps; ++i)
        scene->CallFixedSteps();
    scene->CallFirstFrames();
    scene->CallFrames();
    tasks.ResumeDue();
    scene->CallAfterFrames();

    UpdateCanvases(*scene);
    RunLayoutPass(*scene);
    // The answer is kept because Drawn is called before the second test, and a request made by the
    // overlay or end-of-frame calls must not lead to presenting a frame that was not drawn.
    bool draw = redraw.Due(lastFrame);
    if (draw) {
        BuildDrawList(*scene, screen, lastFrame);
        display.Draw(lastFrame);
        redraw.Drawn();
    }
    scene->CallOverlays();
    tasks.ResumeEndOfFrame();
    screen.WritePendingCaptures();
    if (draw) {
        display.Present();
        ++presentedFrames;
    }

    // Deferred destroys wait until the frame's callbacks, tasks and drawing are over, so none of
    // these steps loses an object it still uses to the flush.
    scene->FlushDestroys();
    input.EndFrame();
    SaveSettings();
}

void Engine::SaveSettings() { settings.SaveChanges(time.Now()); }

void Engine::Shutdown() {
    if (shutDown)
        return;
    // Set before the objects are destroyed, so that a callback calling Shutdown again returns at
    // once. Settings are saved last, to include what the callbacks change.
    shutDown = true;
    scene->DestroyAll();
    settings.SaveChangesAtExit();
}

} // namespace engine
