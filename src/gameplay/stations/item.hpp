#pragma once

#include <cstdint>

namespace ladle {

/// What a thing taken from the counter is. The dispatchers route by it: a stove's row says which
/// item it cooks, a plate's slots which items they take.
enum class Item : std::uint8_t {
    None,

    // clang-format off
    // Raw items
    Patty, Fish, Shashlik, ChiniesRice, Dosa, Poori, Bhaji, Jalaibi, Pratha, Kabab,
    ShawarmaBread, ShawarmaMeat, MandiRice, MandiMeat, Pasta, PizzaDoughRaw, FrozebYogurtRaw,
    RawDounet, WaffoleBater, BurgerPattyRaw, Friess, RawEgg, RawBacon, RawPanCake,

    // Salads and their like
    AdOn1, AdOn2, AdOn1_1, AdOn4_1, BurgerSalad, AdOn1_2, AdOn4_2, AdOn2_3, AdOn2_4, AdOn4_5,
    PastaGreenVegies, PastaTomatoVegies, PastaMeet, DounetSprinkles, WaffoleFruits,
    BurgerSaladNew, BurgerCheese, YogurtAdon, ButterBread, Beans, PanCakeSyrup, Berries,

    // Sauces and sweets
    AdOn3, AdOn4, AdOn3_1, AdOn2_1, AdOn3_2, AdOn2_2, AdOn4_3, AdOn1_3, AdOn3_3, AdOn1_4,
    AdOn3_4, AdOn4_4, DounetSauce, DounetCoffe, WaffoleSyrup, WaffoleIceCream, BurgerBunRaw,

    // Pizza toppings, buns and scoops
    PizzaDougSauce, PizzaCheese, PizzaVegies, PizzaMeet, PattyBun, SausagesBun,
    StrawberryIcream, PistachioIcream, ChoclateIcecream,
    // clang-format on
};

} // namespace ladle
