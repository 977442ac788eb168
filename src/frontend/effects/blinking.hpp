#pragma once

#include "engine/component.hpp"

/// Effects that light things up and put them out. Each starts over whenever its node is shown.
namespace ladle {

/// Fades its node's picture out and in, at a new pace each time, and turns the node upright.
class FadeInOut : public Component {
public:
    FadeInOut(float shortest, float longest) : MinTimeOfFade(shortest), MaxTimeOfFade(longest) {}

    /// Seconds, each way.
    float MinTimeOfFade;
    float MaxTimeOfFade;

protected:
    void onEnable() override { start(twinkle()); }
    void onDisable() override;

private:
    Sequence twinkle();
};

/// Shows its node's first child, then hides it for as long, in real time.
class OnOffChild : public Component {
public:
    OnOffChild(float shortest, float longest) : MinTime(shortest), MaxTime(longest) {}

    /// Seconds, each way.
    float MinTime;
    float MaxTime;

protected:
    void onEnable() override { start(blink()); }

private:
    Sequence blink();
};

/// Switches its node's first child off and on like a faulty lamp, in real time.
class lamponoff : public Component {
protected:
    void onEnable() override { start(flicker()); }

private:
    Sequence flicker();
};

/// Beside an `Animator`: lets it play for a while, in real time, and then holds it.
class StopShineAnimation : public Component {
public:
    explicit StopShineAnimation(float seconds) : TimeOfAnimation(seconds) {}

    float TimeOfAnimation;

protected:
    void onEnable() override { start(shine()); }

private:
    Sequence shine();
};

/// Beside an `Image`: leaves it empty for `delay` seconds, then fills it in `duration` seconds.
class ImageFillController : public Component {
public:
    float delay = 1;
    float duration = 30;

protected:
    void onCreate() override;
    void onUpdate(float seconds) override;

private:
    double createdAt_ = 0;
};

} // namespace ladle
