#pragma once

#include "kitchen/side_orders/side_order.hpp"

namespace ladle {

/// Makes side orders by the batch: a timed run under a ring, then each to the first free holder.
class Maker : public TappingItems {
public:
    /// What the table's layout decides. The maker's node, or a node above it, owns every part.
    struct Look {
        Product product;
        /// Where the side orders come out, in the maker's space.
        Vec2 outlet;
        /// For a kind whose batch is fixed.
        int batch = 1;
        Handle<ProgressRing> ring;
        Handle<Image> body;
        LevelPictures idle{};
        /// Shows the frames of a run: the body, or a picture over it.
        Handle<Image> stage;
        LevelFrames frames;
        /// These two show during a run. Either may be empty.
        Handle<Image> glow;
        Handle<Node> steam;
        LevelPictures glows{};
    };

    /// `kind` is a row of the table of kinds, and so outlives the maker.
    Maker(const MakerKind& kind, Look look) : kind_(&kind), look_(std::move(look)) {}

    const MakerKind& kind() const { return *kind_; }
    const Product& product() const { return look_.product; }
    bool isLocked() const { return !node().isActive(); }
    bool isWorking() const { return isWorking_; }
    /// Whether `startMaking` would start a run now.
    virtual bool canStart() const { return !isWorking_ && node().isShown(); }
    int batchSize() const;

    void startMaking();
    /// The same, by the name that drink machines know it by.
    void startJuicer() { startMaking(); }
    /// A whole batch at once, without a run.
    void serveCakeAuto() { sendBatch(); }
    /// Shows or hides it by its unlock flag.
    void DoActiveItems();
    /// One of its side orders has reached a customer.
    virtual void itemWasServed();

    Rank rank() const override { return Rank::Machine; }
    void upgradeItems() override;
    void activeInstantCooking() override;
    bool awaitsTap() const override;
    void onTap() override;

protected:
    void onAttach() override;

    const Look& look() const { return look_; }
    std::size_t level() const { return kind_->level(); }
    /// Of a run without instant cooking.
    float fullSeconds() const { return static_cast<float>(kind_->time.get()); }
    SideOrder* lastMade() const { return lastMade_.get(); }
    virtual bool answersTap() const { return canStart(); }
    virtual void onRunStarted(float /*seconds*/) {}
    /// `anyParked` tells whether a holder took any of the batch.
    virtual void onRunEnded(bool /*anyParked*/) {}

private:
    void runRing(float seconds);
    void endRun();
    bool sendBatch();
    void playStartSounds();
    Sequence playSound();
    void showAtWork(bool atWork);
    void animate(float seconds);
    std::vector<Sprite> takeFramesOfRun();
    Sequence startPouring(std::vector<Sprite> frames, float frameSeconds);
    void restAfterRun();

    const MakerKind* kind_;
    Look look_;
    bool isWorking_ = false;
    bool isInstantCook_ = false;
    std::size_t presentSpriteIndex_ = 0;
    Handle<SideOrder> lastMade_;
    RunningSequence animation_;
    RunningSequence soundLoop_;
};

/// Bakes no more until one of its brownies is served.
class BrownieOven : public Maker {
public:
    using Maker::Maker;

    bool canStart() const override { return Maker::canStart() && !isBlocked(); }
    void itemWasServed() override { isBlocked() = false; }

protected:
    void onRunStarted(float seconds) override;
    void onRunEnded(bool anyParked) override;

private:
    bool& isBlocked() const;
};

/// Sets the price of fries by the packets that were bought.
class BatchFryer : public Maker {
public:
    using Maker::Maker;

    void startFryer() { startMaking(); }

    void upgradeItems() override;

protected:
    bool answersTap() const override { return true; }
};

} // namespace ladle
