#pragma once

#include "engine/app/Application.h"
#include "engine/app/DebugLog.h"
#include "engine/app/Random.h"
#include "engine/app/Screen.h"
#include "engine/app/Time.h"
#include "engine/gui/DrawList.h"
#include "engine/gui/RedrawTracker.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/net/WebDownloads.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneGraph.h"
#include "engine/settings/Settings.h"
#include "engine/tasks/DeliveryQueue.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tasks/WorkerThread.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace engine {

class Display;
class EventSystem;
class FileSystem;
class HttpClient;
class LocalClock;
class Network;
class SystemServices;
class TextRasterizer;

struct EngineOptions {
    std::filesystem::path assetsFolder;
    ApplicationFacts facts;
    uint32_t seed = 1;
    // The debug log's file (none when empty) and whether it echoes to standard output, set before the
    // engine reads anything, so that what the start-up reports reaches them.
    std::string logFile;
    bool echoLog = true;
};

// The platform's implementations of the interfaces in engine/backend that an engine runs on. Whoever
// creates the engine keeps them alive until the engine is gone (the app's are launch::PlatformBackends).
struct EngineBackends {
    Display& display;
    TextRasterizer& text;
    SystemServices& system;
    FileSystem& files;
    LocalClock& localClock;
    Network& network;
    HttpClient& web;
};

// One running engine: its scene, clock, input, resources, stored settings, screen and app facts. There
// is no process-wide state: components reach all of it through their object, so that several engines can
// run side by side (tests do). RunFrame runs one frame in this order: input and events; deliveries from
// worker threads (finished downloads among them); the fixed steps due; first-frame calls of new
// components; every-frame calls; resumed tasks and delayed calls; after-update calls; layout and drawing;
// overlay calls; end-of-frame waits; presenting; deferred destroys; saving changed settings. A frame in
// which nothing drawn has changed is neither drawn nor presented: the display keeps showing the last
// frame, and its pixels can still be read.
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

    // The frame drawn last, which the display shows.
    const DrawList& LastFrame() const { return lastFrame; }
    // The frames drawn and presented since the start.
    uint64_t PresentedFrameCount() const { return presentedFrames; }
    // Marks what the scene draws as changed, so that the next frame is drawn and presented (a frame
    // draws nothing new unless something asked for it). The engine's setters of what is drawn call it
    // when they change a value of a shown object: rectangles; activation, parents, sibling order and
    // destruction of objects; components added or enabled; graphics' colours and tints, images'
    // sprites and modes, labels' texts and styles; canvases; the screen's size; the display's expose
    // events; and new pixels of a drawn texture (Texture::Apply) are noticed without it. So components
    // that draw only through those setters never call it; one that draws from state of its own does
    // (Component::RequestRedraw). Cheap: call it as often as needed.
    void RequestRedraw() { redraw.Request(); }

    SceneGraph& Scene() { return *scene; }
    TaskScheduler& Tasks() { return tasks; }
    // The worker thread for short work off the main thread (decoding and encoding pictures).
    WorkerThread& Worker() { return worker; }
    // Where worker threads hand their results to the main thread: a feature with a worker of its own
    // builds it on these.
    DeliveryQueue& Deliveries() { return deliveries; }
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
    // How the device is connected, and the ping.
    Network& GetNetwork() { return network; }
    // Downloads on worker threads whose results arrive with the deliveries of a later frame.
    WebDownloads& Web() { return web; }

private:
    void HandleEvents();
    void SaveSettings();

    Display& display;
    TextRasterizer& text;
    FileSystem& files;
    Network& network;
    DebugLog log;
    Time time;
    Input input;
    Screen screen;
    Application application;
    Random random;
    Resources resources;
    Settings settings;
    TaskScheduler tasks;
    DeliveryQueue deliveries;
    WorkerThread worker{deliveries}; // after the deliveries, which it posts to until it is joined
    WebDownloads web;                // after the deliveries too, for the same reason
    std::unique_ptr<SceneGraph> scene;
    std::unique_ptr<EventSystem> events;
    std::vector<InputEvent> injected;
    std::vector<InputEvent> frameEvents; // kept between frames for its storage
    RedrawTracker redraw;
    DrawList lastFrame;
    uint64_t presentedFrames = 0;
    bool shutDown = false;
};

} // namespace engine
