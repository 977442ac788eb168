#pragma once

#include "kitchen/toppings/topping.hpp"

namespace ladle {

/// A topping that takes time after a tap, unless instant cooking is on.
class TimedTopping : public Topping {
public:
    using Topping::Topping;

    bool isWorking() const override { return work_.isRunning(); }
    void activeInstantCooking() override { isInstantCookOn_ = true; }

protected:
    /// Makes and offers the portions, taking `seconds` over it.
    virtual Sequence work(float seconds) = 0;
    virtual float secondsOfWork() const = 0;

private:
    void clickOnItem() override;

    RunningSequence work_;
    bool isInstantCookOn_ = false;
};

/// Cuts three portions at a time, for its side plates.
class Cutter : public TimedTopping {
public:
    struct Cut {
        /// By the cutter's upgrade level.
        LevelFrames cutAnimation;
        /// A portion on its side plate.
        LevelPictures onionCutInPlate{};
        /// A child that shows the frames over the cutter; without it they replace its picture.
        Handle<Image> blade;
    };

    Cutter(const ToppingKind& kind, const Look& look, Cut cut)
        : TimedTopping(kind, look), cut_(std::move(cut)) {}

    void upgradeItems() override;

protected:
    Sequence work(float seconds) override;
    float secondsOfWork() const override;

private:
    Cut cut_;
};

/// A bowl in which each portion of sauce is whisked.
class Mixer : public TimedTopping {
public:
    /// By the mixer's upgrade level.
    struct Mix {
        LevelPictures bowl{};
        LevelPictures sauce{};
        LevelPictures whisk{};
    };

    Mixer(const ToppingKind& kind, const Look& look, const Mix& mix)
        : TimedTopping(kind, look), mix_(mix) {}

protected:
    Sequence work(float seconds) override;
    float secondsOfWork() const override;

private:
    Mix mix_;
};

} // namespace ladle
