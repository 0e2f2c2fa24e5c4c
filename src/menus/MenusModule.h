#pragma once
namespace raduga {
/// Registers every script of this module (one visible list in MenusModule.cpp).
void registerMenusScripts();
}  // namespace raduga
