/*
 * Passes a destroy request straight on to the engine's own Destroy.
 */
#include "Foundation/OrrinObject.h"

namespace Orrin {

void OrrinObject::Destroy(const std::shared_ptr<Engine::Object>& ob) {
    Engine::Object::Destroy(ob);
}

} // namespace Orrin
