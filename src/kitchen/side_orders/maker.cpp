/*
 * Runs a maker from its start to the batch that it sends to the holders. `startMaking` sets off
 * the ring, the sounds and the frames side by side, and a delay of its own, not the ring, leads to
 * `endRun`. That stops what still loops, puts the stage to rest and sends the batch, and the
 * result goes to `onRunEnded` for the subclasses. `isWorking_` spans the whole run and keeps a
 * second one from starting. A maker that starts by itself is set going by `upgradeItems` and then
 * by each serving.
 */
#include "kitchen/side_orders/maker.hpp"

#include "engine/store.hpp"
#include "gameplay/stations/first_showing.hpp"
#include "kitchen/side_orders/side_order_kinds.hpp"

namespace ladle {

namespace {

using Pace = MakerAnimation::Pace;
using After = MakerAnimation::After;

constexpr std::size_t framesPerRun = 3;

} // namespace

void Maker::onAttach() {
    TappingItems::onAttach();
    node().takesTaps = kind_->start == MakerKind::Start::OnTap;
    showAtWork(false);
}

void Maker::upgradeItems() {
    if (kind_->isUnlockedByLevel)
        DoActiveItems();
    look_.body->show(look_.idle[level()]);
    if (look_.glow)
        look_.glow->show(look_.glows[level()]);
    look_.product.showInOrders(*kind_->makes);
    // Comes last, since `canStart` needs the node to be shown, which `DoActiveItems` may have just
    // changed.
    if (kind_->start == MakerKind::Start::ByItself)
        startMaking();
}

void Maker::DoActiveItems() {
    showIfUnlocked(node(), byDefaultUnlock);
}

void Maker::activeInstantCooking() {
    isInstantCook_ = kind_->instant != MakerKind::Instant::Never;
}

// Of a batch of three, the first one served starts the next run, and a call during that run does
// nothing.
void Maker::itemWasServed() {
    if (kind_->start == MakerKind::Start::ByItself)
        startMaking();
}

bool Maker::awaitsTap() const {
    return kind_->start == MakerKind::Start::OnTap && isClickable && canStart() &&
           kitchen().host().isWanted(look_.product.id);
}

void Maker::onTap() {
    // Where `answersTap` is true during a run, as for `BatchFryer`, the tap still sounds and ends
    // the hint, but `startMaking` refuses it.
    if (!isClickable || !answersTap())
        return;
    kitchen().offTutorial();
    itemTapSound.play();
    startMaking();
}

// A run

void Maker::startMaking() {
    if (!canStart())
        return;
    isWorking_ = true;
    // An instant run lasts 0 seconds but takes the same path, so `endRun` still cleans up and
    // sends the batch.
    const float seconds = isInstantCook_ ? 0 : fullSeconds();
    runRing(seconds);
    playStartSounds();
    showAtWork(true);
    animate(seconds);
    onRunStarted(seconds);
    const float lag = kind_->waitsForRing ? ProgressRing::closeSeconds : 0;
    tween(*this).delay(seconds + lag).then([this] { endRun(); });
}

void Maker::runRing(float seconds) {
    // The ring then takes its full time although the batch is already out, and the lesson waits
    // for the ring.
    const bool ringLags = kind_->instant == MakerKind::Instant::AheadOfItsRing;
    const auto sendLesson = [this] { kitchen().sendIDForTutorial(kind_->lesson); };
    look_.ring->run(ringLags ? fullSeconds() : seconds, kind_->ring)
        .then(whileAlive(*this, sendLesson));
}

void Maker::endRun() {
    isWorking_ = false;
    animation_.stop();
    soundLoop_.stop();
    showAtWork(false);
    restAfterRun();
    kind_->sounds.end.play();
    onRunEnded(sendBatch());
}

// By level, level 0 gives one piece and level 2 gives three. A stored batch counts as 1 while its
// key holds nothing.
int Maker::batchSize() const {
    if (kind_->batch == MakerKind::Batch::Stored)
        return store().getInt(kind_->batchKey, 1);
    return kind_->batch == MakerKind::Batch::Fixed ? look_.batch : static_cast<int>(level()) + 1;
}

bool Maker::sendBatch() {
    bool anyParked = false;
    for (int left = batchSize(); left > 0; --left) {
        Node& made = node().addChild(kind_->makes->name, look_.outlet);
        made.setScale(kind_->newScale);
        lastMade_ = made.add<SideOrder>(*kind_->makes, look_.product, this);
        anyParked |= kind_->sendOnPositions(*lastMade_);
    }
    return anyParked;
}

// What a run sounds and looks like

void Maker::playStartSounds() {
    for (const SoundEffect& sound : kind_->sounds.start)
        sound.play();
    if (isInstantCook_)
        kind_->sounds.instantStart.play();
    else if (!kind_->sounds.loop.clips.empty())
        soundLoop_ = start(playSound());
}

Sequence Maker::playSound() {
    constexpr float volume = 0.5f;
    constexpr float beatSeconds = 0.4f;
    for (;;) {
        kind_->sounds.loop.play(volume);
        co_await wait(beatSeconds);
    }
}

void Maker::showAtWork(bool atWork) {
    if (look_.glow)
        look_.glow->node().setActive(atWork);
    if (look_.steam)
        look_.steam->setActive(atWork);
}

void Maker::animate(float seconds) {
    const MakerAnimation& style = kind_->animation;
    std::vector<Sprite> frames = takeFramesOfRun();
    // An empty list is what keeps a maker still. `Pace::None` does not: given frames, it spreads
    // them over the run.
    if (frames.empty())
        return;
    float frameSeconds = seconds / static_cast<float>(frames.size());
    // A run of 7 seconds with 4 frames gives 1.75, cut to 1, so the last frame comes after 3
    // seconds and stays until the end.
    if (style.pace == Pace::SpreadInWholeSeconds)
        frameSeconds = std::floor(frameSeconds);
    if (style.pace == Pace::Loop)
        frameSeconds = style.frameSeconds;
    animation_ = start(startPouring(std::move(frames), frameSeconds));
}

std::vector<Sprite> Maker::takeFramesOfRun() {
    std::vector<Sprite> frames = look_.frames[level()];
    // Needs at least one frame at this level. Only the copy loses it, so `restAfterRun` can still
    // show it.
    if (kind_->animation.after == After::StillFrame)
        frames.pop_back();
    if (kind_->animation.pace != Pace::ThreePerRun)
        return frames;
    std::vector<Sprite> next;
    // The index carries on from run to run and wraps: of five frames, the first run takes 0, 1, 2
    // and the next 3, 4, 0.
    while (next.size() < framesPerRun)
        next.push_back(frames[presentSpriteIndex_++ % frames.size()]);
    return next;
}

Sequence Maker::startPouring(std::vector<Sprite> frames, float frameSeconds) {
    const MakerAnimation& style = kind_->animation;
    do {
        for (const Sprite frame : frames) {
            look_.stage->show(frame);
            co_await Wait{{}, frameSeconds, style.timeBase};
        }
    } while (style.pace == Pace::Loop);
}

void Maker::restAfterRun() {
    const MakerAnimation& style = kind_->animation;
    const std::vector<Sprite>& frames = look_.frames[level()];
    if (style.after == After::Idle)
        look_.stage->sprite = style.isOverlay ? nullptr : look_.idle[level()];
    else if (style.after == After::StillFrame)
        look_.stage->show(frames.back());
    else if (style.pace == Pace::ThreePerRun) // An instant run ends before its third frame.
        look_.stage->show(frames[(presentSpriteIndex_ - 1) % frames.size()]);
}

// The members with a behaviour of their own

bool& BrownieOven::isBlocked() const {
    // The flag lives in the manager, so a brownie oven blocks every other one in the kitchen too.
    return kitchen().manager<DessertHolderManager>().areOvensBlocked;
}

void BrownieOven::onRunStarted(float seconds) {
    isBlocked() = true;
    if (Image* glow = look().glow.get())
        tween(*glow).fadeTo(0.5f, seconds / 2).fadeTo(0.75f, seconds / 2);
}

void BrownieOven::onRunEnded(bool anyParked) {
    // With a brownie on a holder the block stays until `itemWasServed` lifts it.
    if (!anyParked)
        isBlocked() = false;
}

void BatchFryer::upgradeItems() {
    constexpr std::array priceOfPacket{8, 10, 12};
    constexpr int bonusPrice = 15;
    Maker::upgradeItems();
    if (store().isSet(
            std::string(GameConstants::unlockFriesPackets).append(GameConstants::coinsUpgraded)))
        PRICE_OF_FRIES.set(bonusPrice);
    else if (sideOrders::lastFriesPacket() >= 0)
        PRICE_OF_FRIES.set(priceOfPacket[level()]);
}

} // namespace ladle
