/*
 * Keeps glasses on the counter through a round of filling, serving and coming home empty. A glass
 * becomes ready by `fillUp`, called from outside or at the end of `Pouring`, and from then on a
 * tap or the auto-serve can offer it. Once it is served, `onServingAction` empties it first and
 * only then tells the jugs of its drink, so that they find it in need of filling.
 */
#include "kitchen/side_orders/jug_glass.hpp"

#include "kitchen/side_orders/jug.hpp"
#include "kitchen/side_orders/side_order_kinds.hpp"

namespace ladle {

JugGlass::JugGlass(const JugGlassKind& kind, int unlockedNumber, Product product, const Look& look)
    : SideOrder(*kind.drink, std::move(product)), unlockKey_(kind.unlockKey),
      unlockedNumber_(unlockedNumber), look_(look) {}

std::vector<JugGlass*> JugGlass::allOf(const Kitchen& kitchen, const SideOrderKind& drink) {
    std::vector<JugGlass*> glasses = kitchen.all<JugGlass>();
    // Kinds are told apart by address, so a copy of a row counts as another drink.
    std::erase_if(glasses, [&](const JugGlass* glass) { return &glass->kind() != &drink; });
    return glasses;
}

void JugGlass::onAttach() {
    SideOrder::onAttach();
    // Read before `comeHomeEmpty`, which hangs the glass under it again.
    home_ = node().parent();
    home_->setActive(false);
    FillingImage_ = node().addChild("Fill").add<Image>();
    FillingImage_->fill = Image::Fill::FromBottom;
    comeHomeEmpty();
}

void JugGlass::upgradeItems() {
    const std::size_t level = kind().lookLevel();
    node().get<Image>()->show(look_.empty[level]);
    FillingImage_->show(look_.fill[level]);
    fitTapArea();
    product().showInOrders(kind());
    if (isBought(unlockKey_, unlockedNumber_))
        Unlockglass();
}

void JugGlass::Unlockglass() {
    isLocked_ = false;
    home_->setActive(true);
}

void JugGlass::autoServePowerUpisActive() {
    if (kind().autoServe.whileParked)
        switchOnAutoServe(kind().autoServe.parkedOnesTakeTaps);
}

void JugGlass::raiseDrink(float seconds) {
    tween(*FillingImage_).fillTo(1, seconds);
}

void JugGlass::fillUp() {
    // A raise still under way would go on changing the amount that is set below.
    killTweens(*FillingImage_);
    FillingImage_->fillAmount = 1;
    isFilled_ = true;
}

void JugGlass::Pouring() {
    // The glass needs filling until its ring is done, so `glassFilled` can ask again meanwhile.
    if (pouring_.isRunning())
        return;
    const float seconds = ItemsEconomy::instance->TimeOfPoring;
    raiseDrink(seconds);
    pouring_ = look_.ring->run(seconds).then(whileAlive(*this, [this] { fillUp(); }));
}

void JugGlass::onTap() {
    endHint();
    ClickBehaviour();
}

void JugGlass::onServingAction() {
    leaveHolder();
    comeHomeEmpty();
    for (Jug* jug : kitchen().all<Jug>())
        if (&jug->pours() == &kind())
            jug->glassCameBack();
}

void JugGlass::comeHomeEmpty() {
    isSentToCustomer = false;
    isFilled_ = false;
    FillingImage_->fillAmount = 0;
    // Whatever still moves the node must stop before its place is reset.
    killTweens(node());
    node().setParent(*home_);
    // Over its coaster and under its ring.
    if (look_.ring)
        look_.ring->node().parent()->bringToFront();
    node().position = {};
    node().setScale(1);
    node().takesTaps = true;
}

std::vector<JugGlass*> JuiceGlassManager::JuiceGlases() const {
    return JugGlass::allOf(kitchen(), sideOrders::JuiceGlass);
}

void JuiceGlassManager::glassFilled() const {
    for (JugGlass* glass : JuiceGlases())
        if (glass->needsFilling())
            glass->Pouring();
}

void GlassOneTouch::onTap() {
    for (JugGlass* glass : kitchen().manager<JuiceGlassManager>().JuiceGlases())
        glass->ClickBehaviour();
}

} // namespace ladle
