#pragma once

#include "kitchen/side_orders/jug_glass.hpp"

namespace ladle {

/// A jug that walks, tilts and pours. The station's node stays at the jug's home, and owns every
/// part.
class Jug : public Station {
public:
    struct Look {
        /// The jug itself: what moves.
        Handle<Image> originalJuicer;
        LevelPictures upright{};
        Handle<Image> stream;
        /// By level, two frames.
        LevelFrames streams;
        Handle<ProgressRing> ring;
        /// Where the jug and its stream are, measured from a glass that it pours into.
        Vec2 positionOfJug;
        Vec2 positionOfStream;
    };

    /// `pours` is a row of the table of kinds, and so outlives the jug.
    Jug(const SideOrderKind& pours, Look look) : pours_(&pours), look_(std::move(look)) {}

    const SideOrderKind& pours() const { return *pours_; }
    /// From the start of its walk to a glass until it is upright again.
    bool isWorking() const { return isWorking_; }

    /// Does nothing while it is working, or for a full glass.
    void jugFillGlass(JugGlass& glass);
    void placeJugOnOriginalPlace();
    /// Fills the first glass at once and lets it serve itself.
    void serveDrinkAuto();
    /// Shows the stream and ripples it until it is stopped.
    Sequence startPouring();
    /// A glass was served and stands empty again.
    virtual void glassCameBack() = 0;

    Rank rank() const override { return Rank::Machine; }
    void upgradeItems() override;

protected:
    void onAttach() override;

    const Look& look() const { return look_; }
    std::size_t level() const { return pours_->lookLevel(); }
    Node& jug() const { return look_.originalJuicer->node(); }
    /// To its place beside a glass at that point of the station's space.
    Tween walkTo(Vec2 glass, float seconds) const;
    void showStreamInto(Vec2 glass);
    void hideStream();

private:
    Sequence fill(Handle<JugGlass> glass);

    const SideOrderKind* pours_;
    Look look_;
    bool isWorking_ = false;
    RunningSequence rippling_;
};

/// Fills the glasses of its row one after the other.
class Juicer : public Jug {
public:
    explicit Juicer(Look look);

    void glassCameBack() override;
    void upgradeItems() override;
};

/// Pours into a glass of its own, while every empty glass of its row fills.
class JuiceJug : public Jug {
public:
    struct Extras {
        LevelPictures TiltImages{};
        /// Stands under the jug while it pours.
        Handle<Image> GlassOfJug;
        LevelPictures glasses{};
        Handle<Image> GlassFill;
        LevelPictures FillIMages{};
    };

    JuiceJug(Look look, const Extras& extras);

    /// One cycle: to the pouring place, pour, and home. A cycle under way starts over from where
    /// the jug is.
    void PoringJuice();
    void ChangetoTiltImageOfJug() { look().originalJuicer->show(extras_.TiltImages[level()]); }
    void ChangeToOrignalImage() { look().originalJuicer->show(look().upright[level()]); }

    void glassCameBack() override;
    void upgradeItems() override;

private:
    Sequence cycle();
    Sequence pour();
    void putGlassAway();

    Extras extras_;
    RunningSequence cycle_;
};

} // namespace ladle
