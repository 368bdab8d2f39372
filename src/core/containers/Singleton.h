#pragma once

namespace zorb {

/// One T for the process, made on first use by whichever thread comes first.
template <class T>
class Singleton {
public:
    virtual ~Singleton() = default;

    static T& Instance() {
        static T ms_instance;
        return ms_instance;
    }

    // For the subclass and its users; `Instance` calls neither.
    virtual void Initialize() {}
    virtual void UnInitialize() {}
};

}  // namespace zorb
