#include "core/sound/SoundBank.hpp"

#include <string>
#include <vector>

#include "core/audioart/SoundSet.hpp"
#include "core/sound/SoundComponent.hpp"
#include "core/sound/SoundComponentHandler.hpp"
#include "core/sound/SoundType.hpp"
#include "engine/audio/Synth.hpp"
#include "engine/di/Container.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"

namespace vorel {

namespace {

using W = engine::Waveform;
constexpr engine::Envelope kTap{0.002f, 0.03f, 0.0f, 0.02f};
constexpr engine::Envelope kBlip{0.003f, 0.05f, 0.3f, 0.04f};
constexpr engine::Envelope kPluck{0.004f, 0.16f, 0.0f, 0.04f};

float Hz(int midi) {
    return engine::Synth::NoteHz(midi);
}

// The interface and board sounds the sound set has no voice for; in the set's key
// (C major pentatonic) so they sit with the rest.
std::vector<std::shared_ptr<const engine::AudioClip>> ExtraEffects(const engine::Synth& synth) {
    std::vector<std::shared_ptr<const engine::AudioClip>> extra;
    const auto add = [&](std::string_view name, std::vector<engine::SynthNote> notes) {
        extra.push_back(synth.Compose(std::string(name), notes));
    };
    // A soft, short knock of a piece landing: lower and duller than the drop.
    add(SoundType::Game::FirstTouch,
        {{0, 0.07f, 240, 150, W::Sine, kTap, 0.45f}, {0, 0.03f, 900, 0, W::Noise, kTap, 0.12f}});
    // Press and release of a button: a falling and a rising tap.
    add(SoundType::Common::ButtonDown, {{0, 0.04f, 1000, 760, W::Sine, kTap, 0.4f}});
    add(SoundType::Common::ButtonUp, {{0, 0.04f, 760, 1100, W::Sine, kTap, 0.4f}});
    // A switch turned on climbs a third, turned off it falls one.
    add(SoundType::Common::ButtonEnabled,
        {{0, 0.08f, Hz(76), 0, W::Triangle, kBlip, 0.3f}, {0.06f, 0.12f, Hz(79), 0, W::Triangle, kBlip, 0.3f}});
    add(SoundType::Common::ButtonDisabled,
        {{0, 0.08f, Hz(79), 0, W::Triangle, kBlip, 0.3f}, {0.06f, 0.12f, Hz(76), 0, W::Triangle, kBlip, 0.3f}});
    // A popup slides in upward and out downward.
    add(SoundType::Common::PopupAppear, {{0, 0.18f, 380, 1100, W::Triangle, {0.01f, 0.08f, 0.4f, 0.06f}, 0.3f},
                                         {0, 0.16f, 800, 2400, W::Noise, {0.02f, 0.06f, 0.3f, 0.06f}, 0.08f}});
    add(SoundType::Common::PopupDisappear, {{0, 0.18f, 1100, 380, W::Triangle, {0.01f, 0.08f, 0.4f, 0.06f}, 0.3f},
                                            {0, 0.16f, 2400, 800, W::Noise, {0.02f, 0.06f, 0.3f, 0.06f}, 0.08f}});
    // A flying currency piece appears: a bright sparkle.
    add(SoundType::Common::VorelSpawn,
        {{0, 0.2f, Hz(88), 0, W::Sine, kPluck, 0.25f}, {0, 0.12f, 6000, 3000, W::Noise, kTap, 0.1f}});
    // Something unlocked: three plucks rising to the octave.
    add(SoundType::Common::Unlock, {{0, 0.2f, Hz(79), 0, W::Triangle, kPluck, 0.3f},
                                    {0.08f, 0.2f, Hz(84), 0, W::Triangle, kPluck, 0.3f},
                                    {0.16f, 0.4f, Hz(91), 0, W::Triangle, kPluck, 0.3f}});
    return extra;
}

}  // namespace

const SoundBank& SoundBank::Shared() {
    static const SoundBank bank;
    return bank;
}

SoundBank::SoundBank() {
    const engine::Synth synth;
    const SoundSet set = SoundSet::Make(synth);
    // Each effect name gets its own voice: the sound set's where one fits the moment.
    const std::pair<std::string_view, const char*> fromSet[] = {
        {SoundType::Game::MergeItem, "merge"},       {SoundType::Game::ReleaseItem, "drop"},
        {SoundType::Game::LastItemMerge, "pop"},     {SoundType::Common::ButtonTap, "click"},
        {SoundType::Common::ButtonTick, "tick"},     {SoundType::Common::Swoosh, "swoosh"},
        {SoundType::Common::VorelReach, "coin"},     {SoundType::Common::Confetti, "win"},
        {SoundType::Common::ButtonInactive, "fail"},
    };
    for (const auto& [name, effect] : fromSet) clips_.emplace(std::string(name), set.Effect(effect));
    for (auto& clip : ExtraEffects(synth)) clips_.emplace(clip->Name(), std::move(clip));
    musicLoops_ = set.MusicLoops();
}

std::shared_ptr<const engine::AudioClip> SoundBank::Clip(std::string_view name) const {
    auto found = clips_.find(name);
    return found == clips_.end() ? nullptr : found->second;
}

void SoundBank::BuildSoundObjects(engine::GameObject& parent, engine::di::Container& container) const {
    engine::Scene& scene = parent.GetScene();
    const auto build = [&](std::string_view name, int poolCount) {
        engine::GameObject& holder = scene.CreateGameObject("Sound " + std::string(name), &parent.GetTransform());
        // Inactive while it is put together, so nothing wakes half-made outside a scene build.
        holder.SetActive(false);
        engine::GameObject& model = scene.CreateGameObject(std::string(name), &holder.GetTransform());
        model.SetActive(false);
        SoundComponent::Data data;
        data.soundName = std::string(name);
        data.clips = {Clip(name)};
        auto& handler = holder.AddComponent<SoundComponentHandler>();
        handler.soundComponentTemplate = model.AddComponent<SoundComponent>(std::move(data));
        handler.poolCount = poolCount;
        container.Inject(handler);
        holder.SetActive(true);
    };
    for (std::string_view name : SoundType::Game::All) build(name, kGamePoolCount);
    for (std::string_view name : SoundType::Common::All) build(name, kCommonPoolCount);
}

}  // namespace vorel
