#pragma once

namespace ladle {

class Dialog;
class Node;

// Each is added to `parent`, closed.

Dialog& buildNoInternetDialog(Node& parent);
Dialog& buildStarDialog(Node& parent);
/// It opens by itself, until it has been answered, once `starter` is shown.
Dialog& buildPrivacyDialog(Node& parent, Node& starter);

} // namespace ladle
