#pragma once
// libasound, which SDL opens sound devices through on Linux, writes its own complaints ("ALSA lib
// ...") to standard error while it looks for a device: eight lines where there is no sound card.
// The game says in one line of its own what became of its sound, so libasound's are dropped.

namespace tiltwick::engine {

// From now on libasound keeps its messages to itself; nothing without libasound at build time.
void dropAlsaMessages();

}  // namespace tiltwick::engine
