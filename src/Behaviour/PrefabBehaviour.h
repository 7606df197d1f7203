#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/MonoBehaviour.h"
#include "Engine/Scene/ObjectRemap.h"
#include "Foundation/SerializedDictionary.h"
#include "Runtime/Type.h"

#include <memory>
#include <string>

namespace Orrin {

// Sits on the root of an object template: a visibility switch, and a table from key to the template's
// inner objects by which scripts find them.
class PrefabBehaviour : public Engine::MonoBehaviour {
    ORRIN_OBJECT_TYPE(PrefabBehaviour)
public:
    class SerializedDictionary
        : public Orrin::SerializedDictionary<std::string, std::shared_ptr<Engine::Object>> {};

    // Activates or deactivates the object when the value differs from the last one set; an equal value
    // does nothing, also when other code changed the object's activity meanwhile.
    void SetVisible(bool visible);
    bool GetVisible() const noexcept { return visible_; }

    // The object under the key, or null.
    std::shared_ptr<Engine::Object> Find(const std::string& key) const;
    // Null stays null; an object of another type raises an invalid cast.
    template <class T> std::shared_ptr<T> Find(const std::string& key) const {
        return std::static_pointer_cast<T>(CastTo(Find(key), Runtime::TypeOf<T>()));
    }
    // The value under the key must be a scene object (else an invalid cast); null or destroyed gives null,
    // otherwise its component of `type`, or null.
    std::shared_ptr<Engine::Component> FindComponent(const std::string& key, const Runtime::Type& type) const;
    template <class T> std::shared_ptr<T> FindComponent(const std::string& key) const {
        return std::static_pointer_cast<T>(FindComponent(key, Runtime::TypeOf<T>()));
    }

    SerializedDictionary& Dbase() noexcept { return dbase_; }
    const SerializedDictionary& Dbase() const noexcept { return dbase_; }

    void Awake() override;
    void RemapReferences(const Engine::ObjectRemap& remap) override;

protected:
    virtual void OnVisibleChanged(bool visible) { (void)visible; }

private:
    static std::shared_ptr<Engine::Object> CastTo(std::shared_ptr<Engine::Object> value,
                                                  const Runtime::Type& type);

    SerializedDictionary dbase_;
    bool visible_ = false;
};

} // namespace Orrin
