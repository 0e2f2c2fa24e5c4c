#pragma once
namespace raduga {
/// Registers the runtime's own component types (renderers, audio, physics, interface...). Idempotent.
void registerPlatformTypes();
}  // namespace raduga
