#include "levels/level_maker.hpp"

#include "engine/random.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace ladle::levels {

namespace {

/// How one sub-level of every level grows harder, from a restaurant's first level to its last.
struct Ramp {
    /// Seconds between two taps of the cook who sets its par.
    Vec2 pace;
    /// Of that par.
    Vec2 targetShare;
    Vec2 dishesPerOrder;
    Vec2 customers;
    Vec2 seconds;
};

constexpr Ramp ramps[subLevelCount] = {
    {{1.7f, 1.15f}, {0.75f, 0.85f}, {1.2f, 1.8f}, {21, 20}, {70, 90}},
    {{1.45f, 0.95f}, {0.78f, 0.88f}, {1.4f, 2.0f}, {21, 19}, {75, 100}},
    {{1.25f, 0.75f}, {0.82f, 0.92f}, {1.6f, 2.2f}, {20, 19}, {80, 110}},
};

/// The first sub-levels of these send one customer at a time, for the lessons.
constexpr int lessonLevels[] = {1, 11, 31, 121};
constexpr int lessonCustomers = 8;
/// A level with a clock has more customers than anybody can serve.
constexpr int secondsPerCustomerAtBest = 3;

float valueAt(Vec2 range, const Restaurant& restaurant, int level) {
    const int span = restaurant.lastLevel - restaurant.firstLevel;
    return std::lerp(range.x, range.y, float(level - restaurant.firstLevel) / float(span));
}

class SubLevelMaker {
public:
    SubLevelMaker(const Restaurant& restaurant, int level, int sub, std::uint64_t seed)
        : restaurant_(restaurant), level_(level), sub_(sub), age_(level - restaurant.firstLevel),
          ramp_(ramps[sub]), random_(seed * 10'000 + std::uint64_t(level * subLevelCount + sub)) {}

    SubLevel make(int par) {
        SubLevel made{.time = hasClock() ? roundTo(5, along(ramp_.seconds)) : 0,
                      .keys = (level_ - 1) % subLevelCount == sub_,
                      .customerTime = patience(),
                      .sideTarget = sideTarget(),
                      .table = restaurant_.table};
        setTarget(made, float(par) * along(ramp_.targetShare));
        if (const auto found = restaurant_.unlocks.find(level_); found != restaurant_.unlocks.end())
            made.unlockItems = found->second;
        made.customers = newcomers();
        while (std::ssize(made.customers) < customerCount(made.time))
            made.customers.push_back(drawOrder());
        return made;
    }

private:
    static int roundTo(int step, float value) {
        return int(std::lround(value / float(step))) * step;
    }

    float along(Vec2 range) const { return valueAt(range, restaurant_, level_); }

    bool isLesson() const { return sub_ == 0 && std::ranges::count(lessonLevels, level_) > 0; }
    /// Shifts the round of targets, so that neighbouring restaurants do not run alike.
    int turn() const { return restaurant_.firstLevel / 10; }
    bool hasClock() const { return (age_ + sub_) % 2 == 1; }

    int customerCount(int seconds) const {
        if (isLesson())
            return lessonCustomers;
        return seconds > 0 ? seconds / secondsPerCustomerAtBest
                           : roundTo(1, along(ramp_.customers));
    }

    /// From a restaurant's third level on, in its second or third sub-level, each kind in turn.
    int sideTarget() const {
        return age_ >= 2 && sub_ == 1 + age_ % 2 ? 1 + (age_ + 1 + turn()) % 3 : 0;
    }

    /// Where one lost customer fails the level they all wait longer, so that a run of one dish
    /// can be served from a single stove.
    int patience() const {
        constexpr int nobodyMayLeave = 3;
        return roundTo(6,
                       along(restaurant_.patience) * (sideTarget() == nobodyMayLeave ? 1.6f : 1));
    }

    void setTarget(SubLevel& made, float amount) const {
        constexpr int coinStep = 5;
        const int whole = std::max(1, int(amount));
        switch ((age_ + age_ / 3 + sub_ + turn()) % 3) {
        case 0: made.dishes = whole; break;
        case 1: made.coins = std::max(1, whole / coinStep * coinStep); break;
        default: made.thumbsUp = whole;
        }
    }

    /// The level opens with each of its new products ordered alone, as their lessons expect.
    std::vector<Order> newcomers() const {
        std::vector<Order> orders;
        for (const Restaurant::Family& family : restaurant_.menu)
            for (const Restaurant::Product& product : family)
                if (product.level == level_)
                    orders.push_back({product.id});
        return orders;
    }

    Order drawOrder() {
        const float dishes = along(ramp_.dishesPerOrder) + random_.between(-0.9f, 0.9f);
        Order order(static_cast<std::size_t>(std::clamp(roundTo(1, dishes), 1, 3)));
        std::ranges::generate(order, [this] { return drawProduct(); });
        return order;
    }

    /// Every family is as likely as the next, however many variants it has by now.
    std::string drawProduct() {
        std::vector<std::string> offered;
        while (offered.empty())
            for (const Restaurant::Product& product : random_.pick(restaurant_.menu))
                if (product.level <= level_)
                    offered.insert(offered.end(), product.level == level_ ? 2 : 1, product.id);
        return random_.pick(offered);
    }

    const Restaurant& restaurant_;
    int level_;
    int sub_;
    /// Levels since the restaurant opened.
    int age_;
    const Ramp& ramp_;
    Random random_;
};

std::string formatOrder(const Order& order) {
    std::vector<std::string> members;
    for (const std::string& id : order)
        members.push_back(fmt::format(R"("Order {}":"{}")", members.size() + 1, id));
    return fmt::format("{{{}}}", fmt::join(members, ","));
}

std::string formatSubLevel(const SubLevel& sub) {
    std::vector<std::string> customers;
    std::ranges::transform(sub.customers, std::back_inserter(customers), formatOrder);
    return fmt::format(
        R"([{{"Time":{},"Dishes":{},"Thumbs Up":{},"Coins":{},"Key":{},"Customer Time":{},)"
        R"("Side Target Number":{},"GP_NO":{},"Unlock Items":[{}],"Customers":[{}]}}])",
        sub.time, sub.dishes, sub.thumbsUp, sub.coins, sub.keys, sub.customerTime, sub.sideTarget,
        sub.table, fmt::join(sub.unlockItems, ","), fmt::join(customers, ","));
}

} // namespace

double parPace(const Design& design, int level, int sub) {
    const Restaurant& restaurant =
        *std::ranges::lower_bound(design.restaurants, level, {}, &Restaurant::lastLevel);
    return valueAt(ramps[sub - 1].pace, restaurant, level);
}

std::vector<std::vector<SubLevel>> makeLevels(const Design& design, const Pars& pars) {
    std::vector<std::vector<SubLevel>> levels;
    for (const Restaurant& restaurant : design.restaurants)
        for (int level = restaurant.firstLevel; level <= restaurant.lastLevel; ++level) {
            const auto par = pars.contains(level) ? pars.at(level) : Pars::mapped_type{};
            auto& subLevels = levels.emplace_back();
            for (int sub = 0; sub < subLevelCount; ++sub)
                subLevels.push_back(
                    SubLevelMaker(restaurant, level, sub, design.seed).make(par[std::size_t(sub)]));
        }
    return levels;
}

std::string formatLevels(const std::vector<std::vector<SubLevel>>& levels) {
    // Position 0 of the level list is no level.
    std::string text = "[[\n[]";
    for (const auto& subLevels : levels) {
        std::vector<std::string> lines;
        std::ranges::transform(subLevels, std::back_inserter(lines), formatSubLevel);
        text += fmt::format(",\n[\n{}\n]", fmt::join(lines, ",\n"));
    }
    return text + "\n]]\n";
}

Pars readPars(const Json& root) {
    Pars pars;
    for (const Json& row : root.items())
        pars[row.at(0).asInt()] = {row.at(1).asInt(), row.at(2).asInt(), row.at(3).asInt()};
    return pars;
}

std::string formatPars(const Pars& pars) {
    std::vector<std::string> rows;
    for (const auto& [level, par] : pars)
        rows.push_back(fmt::format("  [{}, {}]", level, fmt::join(par, ", ")));
    return fmt::format("[\n{}\n]\n", fmt::join(rows, ",\n"));
}

} // namespace ladle::levels
