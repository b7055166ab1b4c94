#pragma once
// This game's name in the Android stores: the start-up's configuration and the rating prompt's
// store ids both read it here.
namespace tiltwick::libs {

inline constexpr const char* kPackageIdentifier = "com.quillsend.tiltwickfree";

}  // namespace tiltwick::libs
