#pragma once

namespace ladle {

class Node;

/// Adds the content loader beneath all else that is kept. The bottom right corner of its hidden
/// screen is free for the big banner. Throws `AssetError` at a mistake in the settings.
void buildContentLoader(Node& kept);

} // namespace ladle
