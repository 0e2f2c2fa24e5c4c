#pragma once
namespace raduga {
/// Registers the runtime's types and every script of the game.
void registerGame();
}  // namespace raduga
