#pragma once

#include "gameplay/stations/station.hpp"

#include <optional>

namespace ladle {

/// What the stations ask of the level in play.
class KitchenHost {
public:
    virtual ~KitchenHost() = default;

    /// Sends the item to the first waiting customer who ordered it, and sets its
    /// `isSentToCustomer` if there is one.
    virtual void clickedOnItemForServing(OrderServingScript& served) = 0;
    /// Whether a customer is waiting for that product.
    virtual bool isWanted(const std::string& product) const = 0;
    /// Reports a burnt or binned item by its side-target number.
    virtual void setSideTargetStatus(int sideTargetNumber) = 0;

    /// What `isAnyCustomerWaiting` answers when nobody is.
    static constexpr int nobodyWaiting = 10;
    /// The least patient of the waiting customers, as a number for `giveCupCakeToCustomer`.
    virtual int isAnyCustomerWaiting() const = 0;
    virtual void giveCupCakeToCustomer(Node& cupCake, int waitingCustomerNumber) = 0;
};

/// Follows what happens in the kitchen, to guide the player through it.
class LessonListener : public Component {
public:
    virtual void sendIDForTutorial(std::string_view id) = 0;
    virtual void offTutorial() = 0;
    /// Whether a step that this play can still send makes the station take taps. Only then may a
    /// newly shown station wait for its lesson.
    virtual bool willFree(const Node& /*station*/) const { return false; }
};

/// A lesson's id and the level that it is sent in; level 0 is every level.
struct LessonCue {
    std::string_view id;
    int level = 0;
};

/// One restaurant's table, on the node that all its stations stand under.
class Kitchen : public Component {
public:
    /// The host lives in the same scene, and so as long as the kitchen.
    explicit Kitchen(KitchenHost& host) : host_(&host) {}

    /// Where burnt items and unwanted dishes fly.
    Handle<Node> bin;
    /// What the level data's "Unlock Items" numbers stand for. Empty entries are skipped.
    std::vector<Handle<Node>> unlockItemsbyLevel;
    Handle<LessonListener> lessons;

    KitchenHost& host() const { return *host_; }
    int levelNumber() const;

    /// Lists a station of the layout. The copies that stations make are not listed.
    void enlist(Station& station) { stations_.emplace_back(station); }

    /// The listed stations that are a `T`, in the layout's order, which is the order in which the
    /// dispatchers try them.
    template <class T = Station>
    std::vector<T*> all() const {
        std::vector<T*> matches;
        for (const Handle<Station>& station : stations_)
            if (T* match = dynamic_cast<T*>(station.get()))
                matches.push_back(match);
        return matches;
    }

    /// The table's one `KitchenManager` of that type, made on first use.
    template <class T>
    T& manager() {
        T* existing = node().get<T>();
        return existing ? *existing : node().add<T>(*this);
    }

    // What the level asks of every station.

    /// Stores the unlock flag of each numbered item and shows it.
    void unlockItems(const std::vector<int>& numbers);
    void UpgradeItemsAllItems();
    void saveBurntPowerUp() { tellAll(&Station::saveBurntPowerUp); }
    void activeInstantCooking() { tellAll(&Station::activeInstantCooking); }
    void autoServePowerUpisActive() { tellAll(&Station::autoServePowerUpisActive); }
    void serveReadyItems() { tellAll(&Station::serveReadyItems); }

    // What the stations report.

    void itemIsBurnt() const;
    void itemIsInBin() const;
    /// An empty id sends nothing.
    void sendIDForTutorial(std::string_view id) const;
    void sendIDForTutorial(LessonCue cue) const;
    void offTutorial() const;

private:
    void tellAll(void (Station::*operation)()) const;

    KitchenHost* host_;
    std::vector<Handle<Station>> stations_;
};

/// Works across the stations of a table, from the kitchen's own node. Reached as
/// `kitchen().manager<PlateManager>()`.
class KitchenManager : public Component {
public:
    explicit KitchenManager(Kitchen& kitchen) : kitchen_(&kitchen) {}

protected:
    Kitchen& kitchen() const { return *kitchen_; }

private:
    Kitchen* kitchen_;
};

} // namespace ladle
