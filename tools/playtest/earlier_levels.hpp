#pragma once

namespace ladle::playtest {

/// Writes to the store what a player has who won everything before that sub-level (from 1) and
/// bought nothing. The map shows it from its next start.
void storeEarlierLevels(int level, int sub);

} // namespace ladle::playtest
