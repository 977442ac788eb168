#pragma once

#include "gameplay/stations/station.hpp"
#include "kitchen/side_orders/side_order_kind.hpp"

namespace ladle {

class Holder;
class Maker;

/// What a table sells a side order as.
struct Product {
    std::string id;
    LevelPictures pictures{};

    Sprite picture(const SideOrderKind& kind) const;
    /// Hands the current picture to the order bubbles.
    void showInOrders(const SideOrderKind& kind) const;
};

/// One drink, dessert or side order. It waits on its holder, which owns it, and ends with being
/// served.
class SideOrder : public OrderServingScript {
public:
    /// `kind` is a row of the table of kinds, and so outlives it.
    SideOrder(const SideOrderKind& kind, Product product, Maker* maker = nullptr);

    const SideOrderKind& kind() const { return *kind_; }
    const Product& product() const { return product_; }
    /// Whether it can be offered to a customer now.
    virtual bool isReady() const { return holder_ && !isSentToCustomer; }

    /// Hops from where it is onto the holder.
    void parkOn(Holder& holder);
    void serveItemAuto();
    /// Serves it as a tap does, but leaves the lesson's hint alone.
    void ClickBehaviour();
    void deleteObject() { node().destroy(); }
    /// From now on it serves itself.
    void switchOnAutoServe(bool stillTakesTaps);

    Rank rank() const override { return Rank::Holder; }
    bool awaitsTap() const override;
    void onTap() override;
    void onServingAction() override;

protected:
    void onAttach() override;

    void endHint() const;
    void leaveHolder();
    /// Widens the tap area to a finger's size, for its scale of 1 under its present parent.
    void fitTapArea();

private:
    void offer();
    void arrive();
    void moveUnder(Node& parent);

    const SideOrderKind* kind_;
    Product product_;
    Handle<Maker> maker_;
    Handle<Holder> holder_;
};

} // namespace ladle
