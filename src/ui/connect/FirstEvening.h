#pragma once

namespace quorvel {

struct GameState;
struct StarterKit;
class frmQuorvel;

// On the first start the starter kit is the host's own start: its macros
// and prizes are read, and the first Load dialog opens among its questions.
void UseStarterKitOnFirstStart(bool firstStart, const StarterKit& kit, GameState& state,
                               frmQuorvel& window);

} // namespace quorvel
