#pragma once
namespace raduga {
/// Registers every script of this module (one visible list in PaintingModule.cpp).
void registerPaintingScripts();
}  // namespace raduga
