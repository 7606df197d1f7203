/*
 * Builds template GameObject trees from JSON. ReadNode creates each object before its children,
 * and reader functions looked up by type name apply the properties of its components. A reader
 * that needs another object in the tree gives the context a path and a callback, and Read resolves
 * these once the entire tree exists. JSON library errors raised during Read leave it as argument
 * exceptions.
 */
#include "Engine/Assets/TemplateFormat.h"
#include "Engine/Assets/AssetSource.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/ComponentTypes.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/TagManager.h"
#include "Engine/Scene/Transform.h"
#include "Runtime/Exception.h"

#include <array>
#include <map>
#include <mutex>

namespace Engine {

namespace {

using json = nlohmann::json;

// Being noreturn lets a function end in this call without a return value, as the catch block in
// Read does.
[[noreturn]] void Malformed(const std::string& what) {
    throw Runtime::Exception("Malformed template: " + what, Runtime::ExceptionKind::Argument);
}

float Number(const json& j, const char* what) {
    // This refuses booleans too, which get<float>() alone would convert to 0 or 1.
    if (!j.is_number())
        Malformed(std::string(what) + " needs numbers");
    return j.get<float>();
}

Vector2 Vec2(const json& j, const char* what) {
    if (!j.is_array() || j.size() != 2)
        Malformed(std::string(what) + " needs [x, y]");
    return {Number(j[0], what), Number(j[1], what)};
}

Vector3 Vec3(const json& j, const char* what) {
    if (!j.is_array() || j.size() != 3)
        Malformed(std::string(what) + " needs [x, y, z]");
    return {Number(j[0], what), Number(j[1], what), Number(j[2], what)};
}

void ReadTransform(Component& c, const json& p, TemplateContext&) {
    // The cast relies on ApplyReaders, which calls a reader only for components whose type chain
    // contains the name it is registered under. Properties missing from the JSON are left at their
    // current values.
    auto& t = static_cast<Transform&>(c);
    if (p.contains("localPosition"))
        t.set_localPosition(Vec3(p["localPosition"], "localPosition"));
    if (p.contains("localEulerAngles"))
        t.set_localEulerAngles(Vec3(p["localEulerAngles"], "localEulerAngles"));
    // Comes after the Euler angles, so when a template gives both, the quaternion is the one that
    // stays.
    if (p.contains("localRotation")) {
        const json& q = p["localRotation"];
        if (!q.is_array() || q.size() != 4)
            Malformed("localRotation needs [x, y, z, w]");
        t.set_localRotation({Number(q[0], "localRotation"), Number(q[1], "localRotation"),
                             Number(q[2], "localRotation"), Number(q[3], "localRotation")});
    }
    if (p.contains("localScale"))
        t.set_localScale(Vec3(p["localScale"], "localScale"));
}

void ReadRectTransform(Component& c, const json& p, TemplateContext&) {
    auto& r = static_cast<RectTransform&>(c);
    if (p.contains("anchorMin"))
        r.set_anchorMin(Vec2(p["anchorMin"], "anchorMin"));
    if (p.contains("anchorMax"))
        r.set_anchorMax(Vec2(p["anchorMax"], "anchorMax"));
    if (p.contains("pivot"))
        r.set_pivot(Vec2(p["pivot"], "pivot"));
    if (p.contains("sizeDelta"))
        r.set_sizeDelta(Vec2(p["sizeDelta"], "sizeDelta"));
    if (p.contains("anchoredPosition"))
        r.set_anchoredPosition(Vec2(p["anchoredPosition"], "anchoredPosition"));
}

// Registered under the base type's name, this also serves each component type that has Behaviour
// in its chain.
void ReadBehaviour(Component& c, const json& p, TemplateContext&) {
    if (p.contains("enabled"))
        static_cast<Behaviour&>(c).set_enabled(p["enabled"].get<bool>());
}

struct Readers {
    std::mutex mutex;
    std::map<std::string, TemplateFormat::Reader, std::less<>> byType{
        {"Transform", ReadTransform},
        {"RectTransform", ReadRectTransform},
        {"Behaviour", ReadBehaviour},
    };
};

Readers& R() {
    static Readers readers;
    return readers;
}

void ApplyReaders(Component& component, const json& properties, TemplateContext& context) {
    // Base types first, so a derived reader can build on what its bases set.
    std::vector<const Runtime::Type*> chain;
    // The walk goes from the component's own type up to the root, and inserting at the front
    // reverses it.
    for (const Runtime::Type* t = &component.GetType(); t; t = t->Base())
        chain.insert(chain.begin(), t);
    for (const auto* type : chain) {
        TemplateFormat::Reader reader;
        {
            // The lock is released before the reader runs. A reader may load another asset through
            // the context, which can bring a second template here on the same thread.
            std::lock_guard lock(R().mutex);
            auto it = R().byType.find(type->Name());
            // A type without a reader is passed over, so properties meant for it are ignored and
            // raise no error.
            if (it == R().byType.end())
                continue;
            reader = it->second;
        }
        reader(component, properties, context);
    }
}

std::shared_ptr<GameObject> ReadNode(const json& node, Transform* parent, TemplateContext& context) {
    if (!node.is_object())
        Malformed("an object must be a JSON object");
    auto go = GameObject::CreateTemplate(node.value("name", std::string("GameObject")));
    // The object is placed under its parent before its components are read, but its children do
    // not exist yet. A reader that needs one of them has to go through TemplateContext::Reference.
    if (parent)
        go->get_transform()->SetParent(std::static_pointer_cast<Transform>(parent->shared_from_this()),
                                       false);
    if (node.contains("layer"))
        go->set_layer(node["layer"].get<int>());
    if (node.contains("tag")) {
        std::string tag = node["tag"].get<std::string>();
        // Tags come from the project that made the template.
        TagManager::Add(tag);
        go->set_tag(tag);
    }
    if (node.contains("static"))
        go->set_isStatic(node["static"].get<bool>());
    if (node.contains("active"))
        go->SetActive(node["active"].get<bool>());

    if (node.contains("components")) {
        if (!node["components"].is_array())
            Malformed("\"components\" must be an array");
        bool first = true;
        for (const auto& c : node["components"]) {
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                Malformed("a component needs a \"type\"");
            std::string type = c["type"].get<std::string>();
            std::shared_ptr<Component> component;
            // The object already has a transform, so a "Transform" entry configures the existing
            // one and adds nothing, whereas "RectTransform" goes through AddComponent. Either is
            // accepted only as the first entry.
            if (type == "Transform" || type == "RectTransform") {
                if (!first)
                    Malformed("the transform must be the first component of '" + go->get_name() + "'");
                component = type == "RectTransform"
                                ? go->AddComponent(RectTransform::StaticType())
                                : std::static_pointer_cast<Component>(go->get_transform());
            } else {
                const auto* entry = ComponentTypes::FindByName(type);
                if (!entry)
                    Malformed("unknown component type '" + type + "' on '" + go->get_name() + "'");
                component = go->AddComponent(*entry->type);
            }
            // The component's JSON object is also its set of properties, so "enabled" stands
            // beside "type" and not in a nested object.
            ApplyReaders(*component, c, context);
            first = false;
        }
    }
    if (node.contains("children")) {
        if (!node["children"].is_array())
            Malformed("\"children\" must be an array");
        for (const auto& child : node["children"])
            ReadNode(child, go->get_transform().get(), context);
    }
    return go;
}

// "Panel/Title#Text" finds the descendant "Panel/Title" and asks it for its "Text" component.
// "#Text" asks the root itself, and an empty string gives the root object. A path that matches
// nothing gives null.
std::shared_ptr<Object> Resolve(const std::shared_ptr<GameObject>& root, const std::string& reference) {
    std::string path = reference;
    std::string componentType;
    if (auto hash = path.find('#'); hash != std::string::npos) {
        componentType = path.substr(hash + 1);
        path.resize(hash);
    }
    std::shared_ptr<GameObject> target = root;
    if (!path.empty()) {
        auto t = root->get_transform()->Find(path);
        if (!t)
            return nullptr;
        target = t->get_gameObject();
    }
    if (componentType.empty())
        return target;
    return target->GetComponent(std::string_view(componentType));
}

// The first of `out` from an array of `least` to `most` numbers; the rest of `out` keeps its values.
template <size_t N>
void ReadNumbers(const json& v, size_t least, const char* failure, std::array<float, N>& out) {
    // The upper bound matters because the loop writes straight into out, which has room for N
    // values.
    if (!v.is_array() || v.size() < least || v.size() > N)
        throw Runtime::Exception(failure, Runtime::ExceptionKind::Argument);
    for (size_t i = 0; i < v.size(); ++i)
        out[i] = v[i].get<float>();
}

} // namespace

void TemplateContext::Reference(const nlohmann::json& reference,
                                std::function<void(std::shared_ptr<Object>)> assign) {
    // A JSON null is assigned at once. A path is queued, since its target may not have been read
    // yet, so assign can run long after the reader has returned and must not capture the reader's
    // locals by reference.
    if (reference.is_null()) {
        assign(nullptr);
        return;
    }
    if (!reference.is_string())
        Malformed("a reference must be a path string");
    pending_.push_back({reference.get<std::string>(), std::move(assign)});
}

std::shared_ptr<Object> TemplateContext::LoadAsset(std::string_view name) const {
    // A template read without a source has nowhere to load from, so its asset lookups give null.
    return source_ ? source_->LoadAsset(name) : nullptr;
}

// A type name has one reader; registering it again replaces the earlier one, the built-in ones
// included.
void TemplateFormat::RegisterReader(std::string typeName, Reader reader) {
    std::lock_guard lock(R().mutex);
    R().byType[std::move(typeName)] = std::move(reader);
}

std::shared_ptr<GameObject> TemplateFormat::Read(const nlohmann::json& tree, const AssetSource* source) {
    TemplateContext context;
    context.source_ = source;
    try {
        auto root = ReadNode(tree, nullptr, context);
        // Resolving after the last node lets an object refer to one that comes later in the tree.
        // Paths start at the root, not at the object that holds the reference, and the callback
        // must accept null for a path without a match.
        for (auto& p : context.pending_)
            p.assign(Resolve(root, p.path));
        return root;
    } catch (const nlohmann::json::exception& e) {
        Malformed(e.what());
    }
}

Vector2 TemplateFormat::ReadVector2(const nlohmann::json& value) {
    std::array<float, 2> n{};
    ReadNumbers(value, 2, "A 2D vector is an array of 2 numbers", n);
    return {n[0], n[1]};
}

Vector3 TemplateFormat::ReadVector3(const nlohmann::json& value, bool planar) {
    // Starts at zero, so with planar set [3, 4] becomes (3, 4, 0). Three numbers are accepted in
    // either mode.
    std::array<float, 3> n{};
    ReadNumbers(value, planar ? 2 : 3,
                planar ? "A vector is an array of 2 or 3 numbers" : "A vector is an array of 3 numbers", n);
    return {n[0], n[1], n[2]};
}

Color TemplateFormat::ReadColor(const nlohmann::json& value) {
    // Alpha is preset to 1, so [0.5, 0, 0] becomes (0.5, 0, 0, 1).
    std::array<float, 4> n{0, 0, 0, 1};
    ReadNumbers(value, 3, "A colour is an array of 3 or 4 numbers", n);
    return {n[0], n[1], n[2], n[3]};
}

std::shared_ptr<GameObject> TemplateFormat::Instantiate(const nlohmann::json& tree,
                                                        const AssetSource* source) {
    auto asset = Read(tree, source);
    auto clone = std::static_pointer_cast<GameObject>(Object::Instantiate(asset));
    // Gives the clone exactly the template's name, whatever Object::Instantiate called it.
    clone->set_name(asset->get_name());
    return clone;
}

} // namespace Engine
