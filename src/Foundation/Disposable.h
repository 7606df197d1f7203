#pragma once

#include "Runtime/Object.h"

namespace Orrin {

// Base of objects released explicitly. The hook runs once: the flag is set before it, so a hook that
// fails still leaves the object disposed and a nested Dispose does nothing. The destructor never
// disposes, since the hook of a derived class is gone by then.
class Disposable : public Runtime::Object {
    ORRIN_OBJECT_TYPE(Disposable)
public:
    virtual void Dispose();
    bool IsDisposed() const noexcept { return isDisposed_; }

protected:
    virtual void OnDispose() = 0;

private:
    bool isDisposed_ = false;
};

} // namespace Orrin
