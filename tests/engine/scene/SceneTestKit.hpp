#pragma once
// Shared by the scene tests: a component that logs its callbacks, and a frame
// driver in the order the Application runs them.

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/SceneManager.hpp"

namespace scenetest {

using Journal = std::vector<std::string>;

inline constexpr float kFrame = 1.0f / 60.0f;

// Logs "label.Callback" for every lifecycle callback.
class Probe : public engine::Component {
public:
    Probe(std::string label, Journal& journal) : label_(std::move(label)), journal_(&journal) {}

    const std::string& Label() const { return label_; }

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }

    void Note(const char* what) { journal_->push_back(label_ + "." + what); }

private:
    std::string label_;
    Journal* journal_;
};

inline void RunFrame(engine::SceneManager& world, float dt = kFrame) {
    world.FixedUpdate();
    world.Update(dt);
    world.LateUpdate();
    world.EndOfFrame();
}

inline void RunFrames(engine::SceneManager& world, int frames, float dt = kFrame) {
    for (int i = 0; i < frames; ++i) RunFrame(world, dt);
}

// Only the entries that start with prefix (one object's view of a journal).
inline Journal Only(const Journal& journal, const std::string& prefix) {
    Journal out;
    for (const auto& line : journal) {
        if (line.rfind(prefix, 0) == 0) out.push_back(line);
    }
    return out;
}

}  // namespace scenetest
