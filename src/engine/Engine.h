#pragma once

#include "engine/app/Application.h"
#include "engine/app/DebugLog.h"
#include "engine/app/Random.h"
#include "engine/app/Screen.h"
#include "engine/app/Time.h"
#include "engine/gui/DrawList.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneGraph.h"
#include "engine/settings/Settings.h"
#include "engine/tasks/TaskScheduler.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace engine {

class Display;
class EventSystem;
class FileSystem;
class LocalClock;
class SystemServices;
class TextRasterizer;

struct EngineOptions {
    std::filesystem::path assetsFolder;
    ApplicationFacts facts;
    uint32_t seed = 1;
};

// The platform's implementations of the interfaces in engine/backend that an engine runs on. Whoever
// creates the engine keeps them alive until the engine is gone (the app's are launch::PlatformBackends).
struct EngineBackends {
    Display& display;
    TextRasterizer& text;
    SystemServices& system;
    FileSystem& files;
    LocalClock& localClock;
};

// One running engine: its scene, clock, input, resources, stored settings, screen and app facts. There
// is no process-wide state: components reach all of it through their object, so that several engines can
// run side by side (tests do). RunFrame runs one frame in this order: input and events; the fixed steps
// due; first-frame calls of new components; every-frame calls; resumed tasks and delayed calls;
// after-update calls; layout and drawing; overlay calls; end-of-frame waits; presenting; deferred
// destroys; saving changed settings.
class Engine {
public:
    Engine(EngineOptions options, EngineBackends backends);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // Clones a template (see SceneGraph::Instantiate).
    GameObject& Instantiate(const GameObject& original, GameObject* parent,
                            CloneListeners listeners = CloneListeners::No);
    // Clones the template that carries `component` and returns the clone's counterpart of it.
    template <class T> T& Instantiate(const T& component, GameObject* parent) {
        GameObject& copy = Instantiate(component.Object(), parent);
        return *copy.GetComponent<T>();
    }
    void Destroy(GameObject& object) { scene->Destroy(object); }

    // Queues an event for the next frame, as if the backend had reported it.
    void Inject(InputEvent event) { injected.push_back(std::move(event)); }
    void RunFrame();
    // Closes the scene: every object is destroyed with its callbacks, and settings are saved.
    void Shutdown();
    bool IsShutDown() const { return shutDown; }

    const DrawList& LastFrame() const { return lastFrame; }
    // The frames shown on the display since the start (each one drawn and presented).
    uint64_t PresentedFrameCount() const { return presentedFrames; }

    SceneGraph& Scene() { return *scene; }
    TaskScheduler& Tasks() { return tasks; }
    DebugLog& Log() { return log; }
    Time& GetTime() { return time; }
    Input& GetInput() { return input; }
    Screen& GetScreen() { return screen; }
    Application& App() { return application; }
    Random& GetRandom() { return random; }
    Resources& GetResources() { return resources; }
    Settings& GetSettings() { return settings; }
    EventSystem& Events() { return *events; }
    TextRasterizer& Text() { return text; }
    Display& GetDisplay() { return display; }
    // Replaces files durably: a crash leaves the old or the new file, never a part of one.
    FileSystem& Files() { return files; }

private:
    void HandleEvents();
    void SaveSettings();

    Display& display;
    TextRasterizer& text;
    FileSystem& files;
    DebugLog log;
    Time time;
    Input input;
    Screen screen;
    Application application;
    Random random;
    Resources resources;
    Settings settings;
    TaskScheduler tasks;
    std::unique_ptr<SceneGraph> scene;
    std::unique_ptr<EventSystem> events;
    std::vector<InputEvent> injected;
    DrawList lastFrame;
    uint64_t presentedFrames = 0;
    bool shutDown = false;
};

} // namespace engine
