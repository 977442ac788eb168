#pragma once

#include <stdexcept>

namespace ladle {

/// A base that gives `T` its `Instance()`. One `T` exists at a time; it ends with the App.
template <class T>
class SoleInstance {
public:
    static T& Instance() {
        if (!_Instance)
            throw std::logic_error("the services are not running: call addServices first");
        return static_cast<T&>(*_Instance);
    }

    SoleInstance(const SoleInstance&) = delete;

protected:
    SoleInstance() { _Instance = this; }
    ~SoleInstance() {
        if (_Instance == this)
            _Instance = nullptr;
    }

private:
    static inline SoleInstance* _Instance = nullptr;
};

} // namespace ladle
