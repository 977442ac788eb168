/*
 * Answers what is on the screen by walking the node tree afresh at each call. Searches by name and
 * the list of texts build on shownNodes. Questions about taps build on takerAt, which asks the
 * engine's hit test and gives null while the stage is loading.
 */
#include "playtest/screen.hpp"

#include "engine/graphic.hpp"
#include "engine/input.hpp"
#include "engine/stage.hpp"

namespace ladle::playtest {
namespace {

void collectShown(const Node& parent, std::vector<Node*>& nodes) {
    for (Node* child : parent.children()) {
        // A hidden node takes its whole subtree with it.
        if (!child->isShown())
            continue;
        nodes.push_back(child);
        collectShown(*child, nodes);
    }
}

} // namespace

std::vector<Node*> shownNodes() {
    std::vector<Node*> nodes;
    collectShown(stage().scene(), nodes);
    collectShown(stage().kept(), nodes);
    return nodes;
}

Node* findShown(std::string_view name, int index) {
    // The index counts down on matching names alone, so index 1 passes over the first match.
    for (Node* node : shownNodes())
        if (node->name == name && index-- == 0)
            return node;
    return nullptr;
}

std::vector<std::string> shownTexts() {
    std::vector<std::string> texts;
    for (const Node* node : shownNodes())
        if (const auto* label = node->get<Label>(); label && label->visible)
            texts.push_back(label->text);
    return texts;
}

bool isOnCanvas(Vec2 point) {
    return Rect{{}, canvasSize}.contains(point);
}

Node* takerAt(Vec2 point) {
    if (stage().isLoading() || !isOnCanvas(point))
        return nullptr;
    Node* hit = hitTest(stage().root(), point);
    const Tappable* receiver = hit ? receiverOfTap(*hit) : nullptr;
    return receiver ? &receiver->node() : nullptr;
}

bool isTappable(const Node& node) {
    // False too when another node covers the centre and takes the tap.
    return node.get<Tappable>() && takerAt(node.worldBounds().center) == &node;
}

bool canTap(std::string_view name, int index) {
    const Node* node = findShown(name, index);
    return node && isTappable(*node);
}

} // namespace ladle::playtest
