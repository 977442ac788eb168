#pragma once

namespace ladle {

class Node;

/// Shows a copy of the hidden `pattern` in its place. The copy drifts up as it fades, and is then
/// destroyed.
Node& floatCopyOf(const Node& pattern);

} // namespace ladle
