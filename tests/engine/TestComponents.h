/*
 * Gives the engine tests a component whose life can be read back as text. Entries go through Note,
 * which puts the label in front, so components that share a journal stay distinguishable and Only
 * can pick out lines by prefix. Two flags make Update throw or destroy its own object.
 */
#pragma once

#include "Engine/Loop/Time.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/MonoBehaviour.h"
#include "Engine/Scene/ObjectRemap.h"

#include <memory>
#include <string>
#include <vector>

// A script component that writes each hook it receives into a shared journal.
class Recorder : public Engine::MonoBehaviour {
    ORRIN_OBJECT_TYPE(Recorder)

public:
    // Each Recorder starts with its own journal; a test may assign another's to merge them, or
    // keep the pointer beyond the component's life.
    std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();
    std::string label = "r";
    // A reference that clones must point into their own tree.
    std::shared_ptr<Engine::GameObject> target;
    std::shared_ptr<Engine::Object> outside;
    bool throwInUpdate = false;
    bool destroyObjectInUpdate = false;

    void Note(const std::string& what) { journal->push_back(label + "." + what); }

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        // Noted first, so the entry exists even when the update then throws or destroys the
        // object.
        Note("Update" + std::to_string(Engine::Time::get_frameCount()));
        if (throwInUpdate)
            throw std::runtime_error("update failed");
        if (destroyObjectInUpdate)
            Engine::Object::DestroyImmediate(get_gameObject());
    }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void LateUpdate() override { Note("LateUpdate" + std::to_string(Engine::Time::get_frameCount())); }
    void OnApplicationPause(bool pause) override { Note(pause ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    bool ReceiveMessage(std::string_view method, const Runtime::Value* argument) override {
        if (method == "Ping") {
            Note(argument ? "Ping " + argument->ToString() : "Ping");
            return true;
        }
        // Tells the sender that the message was not handled here.
        return false;
    }

    void RemapReferences(const Engine::ObjectRemap& remap) override {
        MonoBehaviour::RemapReferences(remap);
        remap.Remap(target);
        remap.Remap(outside);
    }
};

inline std::vector<std::string> Only(const std::vector<std::string>& journal, const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& line : journal) {
        // Searching backwards from position 0 can match at the start alone, which makes this a
        // prefix test.
        if (line.rfind(prefix, 0) == 0)
            out.push_back(line);
    }
    return out;
}
