#pragma once

#include <array>
#include <string_view>

namespace ladle::GameConstants {

/// The captions that a lesson can show, each with its translations.
inline constexpr std::array<std::string_view, 59> tutorialText{"Tap on steak",
                                                               "Tap on cooked steak",
                                                               "Tap on plate",
                                                               "Tap on fish",
                                                               "Tap on fried fish",
                                                               "Tap on plate",
                                                               "Tap on cake",
                                                               "Tap on glass",
                                                               "Tap on mix salad",
                                                               "Tap on sauce",
                                                               "Tap on ketchup",
                                                               "Tap on salad",
                                                               "Tap on shashlik.",
                                                               "Tap on cooked shahslik",
                                                               "Tap on plate",
                                                               "Tap on rice",
                                                               "Tap on fried rice",
                                                               "Tap on plate",
                                                               "Tap on pie",
                                                               "Tap on glass",
                                                               "Tap on mix salad",
                                                               "Tap on mix salad",
                                                               "Tap on BBQ Sauce",
                                                               "Tap on Manchurian sauce",
                                                               "Tap on cake",
                                                               "Tap on oven",
                                                               "Tap to Cook",
                                                               "Tap on cooked item",
                                                               "Tap on plate",
                                                               "Tap to Cook",
                                                               "Tap on cooked item",
                                                               "Tap to Cook",
                                                               "Tap on cooked item",
                                                               "Tap on plate",
                                                               "Tap on glass",
                                                               "Tap on side order",
                                                               "Tap on plate",
                                                               "Tap on Salad",
                                                               "Tap on Onion",
                                                               "Tap on plate",
                                                               "Tap on sauce",
                                                               "Tap on sauce",
                                                               "Tap to Cook",
                                                               "Tap on cooked item",
                                                               "Tap to pick",
                                                               "Tap on plate",
                                                               "Tap to Cook",
                                                               "Tap on cooked item",
                                                               "Tap to Cook",
                                                               "Tap on cooked item",
                                                               "Tap on plate",
                                                               "Tap on glass",
                                                               "Tap on side order",
                                                               "Tap on plate",
                                                               "Tap on Sweet",
                                                               "Tap on sauce",
                                                               "Tap on Sweet",
                                                               "Tap on Salad",
                                                               "Tap Here"};

/// The one that every step of the lessons shows.
inline constexpr std::string_view tapHere = tutorialText.back();

} // namespace ladle::GameConstants
