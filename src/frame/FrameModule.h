#pragma once
namespace raduga {
/// Registers every script of this module (one visible list in FrameModule.cpp).
void registerFrameScripts();
}  // namespace raduga
