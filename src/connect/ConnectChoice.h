#pragma once

namespace quorvel {

// What the host does when no chat client runs at start.
enum class ConnectChoice { Ask, Room, Irc, Quit };

} // namespace quorvel
