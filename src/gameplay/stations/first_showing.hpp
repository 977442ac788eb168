#pragma once

#include <cstdint>

namespace ladle {

class Node;

/// How a station is announced in the first level that shows it.
enum class Fanfare : std::uint8_t { SoundAndSparkles, SoundOnly };

/// Whether a level has unlocked the station, which is known by its node's name.
bool isUnlockedByLevel(const Node& station);
/// Shows it, and stores that a level has unlocked it.
void unlockByLevel(Node& station);

/// Shows the station when a level has unlocked it or `byDefaultUnlock` is set, hides it otherwise,
/// and tells which. The fanfare comes once in the life of a save. Its sparkles lie beside the
/// station's node, so that copies of the station do not carry them.
bool showIfUnlocked(Node& station, bool byDefaultUnlock,
                    Fanfare fanfare = Fanfare::SoundAndSparkles);

} // namespace ladle
