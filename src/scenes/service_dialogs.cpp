/*
 * Builds the dialogs for a lost connection, a star rating and privacy, and joins their buttons to
 * the objects that act on them. The first two put their handler and a GameHold on the dialog's own
 * node, while the privacy dialog has its handler on the node that starts it. Taps pass through one
 * helper that plays the button sound before the handler's operation.
 */
#include "scenes/service_dialogs.hpp"

#include "data/sound_effects.hpp"
#include "engine/game_hold.hpp"
#include "scenes/kit.hpp"
#include "services/consent.hpp"
#include "services/no_internet_dialog.hpp"
#include "services/review.hpp"
#include "services/tallyvane.hpp"

namespace ladle {
namespace {

// addStar centres the row on star 3, the middle of five, so a new count needs a new middle there
// too.
constexpr int starCount = 5;

/// The services have no sounds of their own.
template <class Owner, class Operation>
kit::Action click(Owner& owner, Operation operation) {
    // Holds the owner by reference, so the owner has to live as long as the button that keeps this
    // action.
    return [&owner, operation] {
        buttonSound.play();
        (owner.*operation)();
    };
}

// Numbers count from 1 and decide the place: star 1 stands at -216, star 3 at 0 and star 5 at 216.
void addStar(Node& panel, RateUSManager& manager, int number) {
    const Vec2 at{108.f * float(number - 3), 0};
    Node& socket = kit::icon(panel, "kit/star-large-empty", at, 100).node();
    socket.name = "onRateClicked";
    auto& star = socket.add<EmptyStarModel>();
    star.manager = manager;
    star.currentIndex = number;
    star.onClick = click(star, &EmptyStarModel::onRateClicked);
    // The filled star is a child of the empty one and covers it at the same size. Stars are added
    // in rising order, so star `number` is at index `number - 1`.
    manager.filledStars.emplace_back(kit::icon(socket, "kit/star-large", {}, 100).node());
}

/// A row of the documents that have an address.
void addDocumentButtons(Node& panel, ConsentScript& consent, float y) {
    constexpr Vec2 size{320, 60};
    const LinkSettings& links = Tallyvane::Instance().links;
    const bool hasPolicy = !links.PrivacyPolicyLink.empty();
    const bool hasTerms = !links.TermConditionsLink.empty();
    // Two buttons stand at -170 and 170, which leaves 20 between them at a width of 320. A lone
    // button gets 0 and is centred, whichever document it is for.
    const float x = hasPolicy && hasTerms ? 170 : 0;
    if (hasPolicy)
        kit::textButton(panel, "openPrivacyPolicy", "Privacy Policy", {-x, y},
                        click(consent, &ConsentScript::openPrivacyPolicy), kit::Tone::Cream, size);
    if (hasTerms)
        kit::textButton(panel, "openTermPolicy", "Terms of Use", {x, y},
                        click(consent, &ConsentScript::openTermPolicy), kit::Tone::Cream, size);
}

} // namespace

Dialog& buildNoInternetDialog(Node& parent) {
    Dialog& dialog = kit::dialog(parent, "NoInternetDialog", "No Internet", {640, 400});
    dialog.node().add<GameHold>();
    auto& buttons = dialog.node().add<NoInternetDialog>();
    Node& panel = dialog.panel();
    kit::icon(panel, "kit/globe", {-196, 36}, 120);
    kit::icon(panel, "kit/alert", {-152, -4}, 64);
    kit::text(panel, "Check your connection and try again.", {84, 34}, {380, 150}, kit::ink(30));
    kit::textButton(panel, "quite", "Exit", {-130, -116}, click(buttons, &NoInternetDialog::quite),
                    kit::Tone::Red);
    kit::textButton(panel, "retry", "Retry", {130, -116}, click(buttons, &NoInternetDialog::retry));
    return dialog;
}

Dialog& buildStarDialog(Node& parent) {
    Dialog& dialog = kit::dialog(parent, "RateUsDialog", "Rate Us", {680, 420});
    dialog.node().add<GameHold>();
    auto& manager = dialog.node().add<RateUSManager>();
    Node& panel = dialog.panel();
    kit::text(panel, "Do you like Ladle Lane?", {0, 106}, {600, 52}, kit::ink(32));
    for (int number = 1; number <= starCount; ++number)
        addStar(panel, manager, number);

    // Made without a caption, because it gets two below.
    Node& button = kit::button(panel, "closeButtonPressed", {0, -126}, {280, 76},
                               click(manager, &RateUSManager::closeButtonPressed), kit::Tone::Blue);
    // Both captions lie on the same spot of the one button, and the manager is given both nodes so
    // that it can switch between them.
    const auto addCaption = [&button](std::string_view english) -> Node& {
        return kit::text(button, english, {0, kit::faceLift}, {250, 56}, kit::outlined(30)).node();
    };
    manager.notNowCaption = addCaption("Not Now");
    manager.submitCaption = addCaption("Submit");
    return dialog;
}

Dialog& buildPrivacyDialog(Node& parent, Node& starter) {
    const LinkSettings& links = Tallyvane::Instance().links;
    const bool hasDocuments = !links.PrivacyPolicyLink.empty() || !links.TermConditionsLink.empty();
    // Half the panel's height. The rows are measured from the edges through it, so they keep their
    // distance when the panel shrinks by 80 for want of documents: the answers stand at 84 - 270 =
    // -186 or at 84 - 230 = -146, which is 84 above the bottom edge both times.
    const float half = hasDocuments ? 270 : 230;
    Dialog& dialog = kit::dialog(parent, "ConsentDialogue", "Your Privacy", {780, 2 * half});
    // Sits on `starter` and not on the dialog, which is closed at first, and reaches the dialog
    // through `dilog`.
    auto& consent = starter.add<ConsentScript>();
    consent.dilog = dialog;

    Node& panel = dialog.panel();
    kit::icon(panel, "kit/shield", {-276, half - 156}, 124);
    kit::text(panel,
              "Your progress and play statistics stay on this device. The only ads are for our own "
              "restaurants.",
              {70, half - 156}, {540, 160}, kit::ink(27).left());
    addDocumentButtons(panel, consent, half - 280);
    kit::text(panel, "Is that all right with you?", {0, 166 - half}, {680, 48}, kit::ink(30));
    kit::textButton(panel, "No", "No", {-130, 84 - half}, click(consent, &ConsentScript::No),
                    kit::Tone::Blue);
    kit::textButton(panel, "Yes", "Yes", {130, 84 - half}, click(consent, &ConsentScript::Yes));
    return dialog;
}

} // namespace ladle
