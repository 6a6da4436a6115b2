#pragma once

namespace engine {

// How a display's frames pass. A simulated clock makes every frame exactly 1/60 s however long it took,
// so that runs are deterministic (tests, scripts); the real clock is a window's.
enum class FrameTiming { Simulated, RealTime };

} // namespace engine
