#pragma once

#include <cstdint>

namespace unlock {

// Who won a memory game: the user, who found every pair, or the clock (`AI`), which won when the time ran
// out; `None` while no game has a result.
enum class Player : int32_t { Human = 0, AI = 1, None = -1 };

} // namespace unlock
