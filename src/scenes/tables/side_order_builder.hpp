#pragma once

#include "scenes/tables/station_plan.hpp"

namespace ladle {

/// Builds what makes, holds and hands out drinks, desserts and side orders.
///
/// Below, `A` is an entry's "art" and `L` an upgrade level from 0 to 2. Wherever `-L` stands, one
/// picture (or run of frames) without it may serve all three levels. `-N` counts frames from 0.
/// Offsets are [right, down] from the entry's place; a member in (round brackets) may be left out.
/// The finished thing is `A-L`, in the dishes' 160x140 frame; the order bubbles show the same
/// picture. List a maker before its holders, so that its side orders hop over it.
///
/// **Makers**: `A-machine-L` at rest. ("ring") is the ring's offset and ("ringSize") its scale,
/// ("outlet") where the batch comes out, and ("steam") where steam rises during a run.
/// `A-glow-L`, where it is drawn, lies over the machine during a run. ("product") replaces the id
/// that it is ordered by. All pictures of a machine share one frame. ("frames") names another
/// base than `A-working`.
///
///     kind              during a run
///     CakeMaker, Oven   A-machine-closed-L
///     PieMaker          A-working-L-N in place of the machine. Each bake shows the next three, and
///                       the third stays: draw a multiple of three, each third with an open door
///     HummusMaking      A-working-L-N in place of the machine, once through; the last stays
///     SugerCaneMachine, the same, but in steps of whole seconds: draw three frames at most
///     CoffeeMachine
///     Tandoor           A-working-L-N over the machine, once through: the naan as it browns
///     Chatti_Lassi      A-working-L-N over the machine, a loop at 10 a second; it stays where it
///                       stops: the churn and the whirl. ("batch") is 3
///     Fryer             A-working-L-N over the machine, the same loop, gone afterwards. ("batch")
///     GolGappyMaker     only its sound, and its glow or steam
///
/// `Tandoor` and `GolGappyMaker` are hidden until a level unlocks them, unless ("byDefaultUnlock").
///
/// **Dispensers**, `Jicer_Soda_Manager` and `ShakeMachineManager`: `A-machine-L`, and over the
/// streams the soda's `A-head-L` in the same frame. "nozzles" lists the offsets of the three
/// glasses in the order they are bought; each is `A-empty-L` with `A-fill-L` rising in it, at
/// "glassScale". From a glass, "stream" is the offset of the frames `A-stream-L-N`, or of those
/// that ("frames") names, and "ring" that of its ring; ("ringSize"). The milkshake's last frame
/// is the still drop after a run. With ("head"), each nozzle has an `A-head` of its own at that
/// offset. The soda's ("product") is "D1_0".
///
/// **Holders**, one entry with three places: `GlassHolder_Soda`, `ShakeGlassHolder`,
/// `GlassHolder_SugerCane`, `GlassHolder_Lassi`, `CoffeeHolder`, `CakeHolder`, `PieHolder`,
/// `CakeHolderDessertTable`, `NanHolder`, `GolGappyHolder`, `HummusHolder`, `FriesHolder` and
/// `GlassHolder`. The place and "scale" are those of the side order; `A-holder`, its coaster or
/// board, lies at ("holder") and is never scaled. A side order comes by way of ("hop") and takes
/// ("timeToReach") seconds from there. A holder is absent until it is bought.
///
/// **Jug glasses**, `Glass` for the `Juicer` and `JuiceGlass` for the `JuiceJug`: placed like
/// holders, as `A-empty-L` with `A-fill-L` rising in it. A `JuiceGlass` has a ("ring") too.
///
/// **Jugs**, listed after their glasses and placed at their home: `A-L`, upright with its spout to
/// the left. "juice" is the glasses' art. From the glass that is being filled, "pour" is the offset
/// of the jug and "stream" that of the two frames `juice-stream-L-N`. ("ring") is measured from
/// home. The `Juicer` tilts by 45 degrees. The `JuiceJug` tilts by 28, shows `A-tilted-L`
/// meanwhile, and pours into a glass of its own at "glass" and "glassScale".
///
/// **The rest**: `GlassOneTouch` is the picture `A`. `CheckForFries` is steam. `CupCakes` needs no
/// art and belongs at [40, 312]; with ("byDefaultUnlock") false, it waits for a level to unlock it.
bool buildSideOrder(const StationPlan& plan);

} // namespace ladle
