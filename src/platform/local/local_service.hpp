#pragma once

#include "engine/engine.hpp"
#include "engine/handle.hpp"

namespace ladle {

/// A local service that answers in the next step, as a real one answers after the call.
class LocalService : public Object {
protected:
    /// The work is dropped when the service has ended by then.
    template <class Work>
    void soon(Work work) const {
        engine().poster()(whileAlive(*this, std::move(work)));
    }

    /// Calls `done`, if there is one, with `answer`.
    template <class Callback, class... Answer>
    void answerSoon(Callback done, Answer... answer) const {
        if (done)
            soon([=] { done(answer...); });
    }
};

} // namespace ladle
