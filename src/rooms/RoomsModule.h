#pragma once
namespace raduga {
/// Registers every script of this module (one visible list in RoomsModule.cpp).
void registerRoomsScripts();
}  // namespace raduga
