/*
 * Runs the derived class's OnDispose on the first Dispose call and ignores later ones.
 */
#include "Foundation/Disposable.h"

namespace Orrin {

ORRIN_DEFINE_OBJECT_TYPE(Disposable, "Disposable", Runtime::Object)

void Disposable::Dispose() {
    if (isDisposed_)
        return;
    isDisposed_ = true;
    OnDispose();
}

} // namespace Orrin
