#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace ladle {

enum class AdFormat : std::uint8_t { AppOpen, Interstitial, Rewarded, Banner, BigBanner };

/// One value for each format.
template <class T>
struct PerAdFormat {
    std::array<T, 5> values{};

    constexpr T& operator[](AdFormat format) { return values[std::size_t(format)]; }
    constexpr const T& operator[](AdFormat format) const { return values[std::size_t(format)]; }
};

/// Row by row, from the top left of the screen.
enum class AdPosition : std::uint8_t {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
};

/// An adaptive banner is as wide as the screen has room for.
enum class AdSize : std::uint8_t { Banner, Adaptive, MediumRectangle };

struct BannerRequest {
    std::string unit;
    AdSize size = AdSize::Banner;
    AdPosition position = AdPosition::Top;
    bool blackBackground = false;
};

/// What one showing of an ad has earned.
struct AdRevenue {
    std::string servedBy;
    std::string unit;
    std::string format;
    double amount = 0;
    std::string currency = "USD";
};

struct AdEvent {
    enum class Kind : std::uint8_t {
        Loaded,
        LoadFailed,
        Shown,
        ShowFailed,
        Recorded,
        Clicked,
        Paid,
        /// The player has watched a rewarded video to its end.
        Earned,
        Closed,
    };

    Kind kind;
    /// Of a failure, or what the source says of an ad that has loaded.
    std::string message{};
    /// Of a payment.
    AdRevenue revenue{};
};

/// What the ad network and the mediation network have in common. A source holds at most one ad of
/// each format. It calls back on the main thread: perhaps late, more than once or never.
class AdSource {
public:
    using Listener = std::function<void(const AdEvent&)>;

    virtual ~AdSource() = default;

    /// In place of the format's listener before it.
    void listen(AdFormat format, Listener listener) { listeners_[format] = std::move(listener); }

    // The three full-screen formats

    /// Drops the ad that is held. `Loaded` or `LoadFailed` follows.
    virtual void load(AdFormat format, const std::string& unit) = 0;
    [[nodiscard]] virtual bool isReady(AdFormat format) const = 0;
    /// Uses up the ad that is held.
    virtual void show(AdFormat format) = 0;

    // The two banners

    /// Replaces the banner of that format by one that appears when it has loaded.
    virtual void showBanner(AdFormat format, const BannerRequest& request) = 0;
    virtual void destroyBanner(AdFormat format) = 0;

protected:
    void raise(AdFormat format, const AdEvent& event) const {
        if (listeners_[format])
            listeners_[format](event);
    }

private:
    PerAdFormat<Listener> listeners_;
};

} // namespace ladle
