/*
 * Builds the obstacle objects in code and registers a builder for each under its template name.
 * The four pieces share one base; the blocking ones add a child counter and their own particles,
 * while the lock carries neither, since its chain is a separate template. The behaviours find
 * their parts by child name and component type, so the object layout built here is a contract with
 * them. Registration also writes the template names into the theme collections, the burst
 * excepted, which obstacles reach by name through ParticleSystemPrefabs.
 */
#include "gameplay/obstacles/ObstacleTemplates.hpp"

#include <string>

#include "core/art/ProceduralArt.hpp"
#include "engine/physics/components/CircleCollider2D.hpp"
#include "engine/physics/components/Rigidbody2D.hpp"
#include "engine/render/components/ParticleSystem.hpp"
#include "engine/render/components/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/scene/Transform.hpp"
#include "gameplay/board/BoardTemplates.hpp"
#include "gameplay/data/GameDataSO.hpp"
#include "gameplay/obstacles/LockGamePiece.hpp"
#include "gameplay/obstacles/LockedBehaviour.hpp"
#include "gameplay/obstacles/ObstacleGamePiece.hpp"
#include "gameplay/pieces/GamePiece.hpp"

namespace vorel {

namespace {

// Turns world size into texture pixels: a crate icon is 2 * 0.55 = 1.1 units wide, and 1.1 * 96 =
// 105.6 is cut to 105 pixels.
constexpr float kArtPixelsPerUnit = 96.0f;
// Obstacles draw above the fruit (10 + type), chains and counters above them.
constexpr int kObstacleSortingOrder = 30;
constexpr int kChainSortingOrder = 40;
// One above the chain, so the number stays readable on top of the lock art.
constexpr int kCounterSortingOrder = 41;
// Shared by both burst effects; the removal delay of the standalone burst is derived from it too.
constexpr float kBurstLifetime = 0.6f;

void AddIcon(engine::Renderer2D& renderer, engine::GameObject& object, IconKind icon, float side, int order) {
    ProceduralArt art(renderer);
    engine::Sprite sprite;
    sprite.texture = art.Icon(icon, static_cast<int>(side * kArtPixelsPerUnit));
    // The drawn size is set in world units, so the pixel rounding above changes only the
    // sharpness, not the size.
    sprite.size = {side, side};
    object.AddComponent<engine::SpriteRenderer>(std::move(sprite)).SetSortingOrder(order);
}

// The counter text: a sprite the counter redraws when its number changes.
void AddCounterText(engine::Scene& scene, engine::Transform& parent) {
    // LockedBehaviour finds this child by exactly this name. Under another name the countdown
    // would still run, but no number would be drawn.
    engine::GameObject& text = scene.CreateGameObject("LockCountText", &parent);
    text.AddComponent<engine::SpriteRenderer>().SetSortingOrder(kCounterSortingOrder);
}

// What every obstacle piece has: tag, layer, body, trigger circle, GamePiece (first,
// so its Awake runs before the obstacle component's).
engine::GameObject& BuildPieceBase(engine::Renderer2D& renderer, engine::Scene& scene, engine::Transform* parent,
                                   const char* name, float radius, IconKind icon) {
    engine::GameObject& object = scene.CreateGameObject(name, parent);
    // The counter freezes and unfreezes only pieces with this tag; without it an obstacle would be
    // marked not alive but never held still.
    object.SetTag("GamePiece");
    object.SetLayer(BoardTemplates::kGamePieceLayer);
    object.AddComponent<engine::Rigidbody2D>().SetMass(1.0f);
    auto& trigger = object.AddComponent<engine::CircleCollider2D>();
    // Only the trigger circle is made here. The solid body comes later, from the board or from the
    // obstacle's Awake, depending on the physics mode.
    trigger.SetTrigger(true);
    trigger.SetRadius(radius);
    auto& piece = object.AddComponent<GamePiece>();
    GamePiece::TemplateValues values;
    values.gamePieceName = name;
    values.pieceColor = engine::Color{0.6f, 0.6f, 0.6f, 1.0f};
    piece.SetTemplateValues(values);
    // The side is the diameter, so the art spans the trigger circle: the lock's radius of 0.45
    // gives an icon 0.9 wide.
    AddIcon(renderer, object, icon, 2.0f * radius, kObstacleSortingOrder);
    return object;
}

engine::GameObject& BuildLock(engine::Renderer2D& renderer, engine::Scene& scene, engine::Transform* parent) {
    engine::GameObject& object =
        BuildPieceBase(renderer, scene, parent, "Lock", ObstacleTemplates::kLockRadius, IconKind::Lock);
    object.AddComponent<LockGamePiece>().IsTimeBased = false;
    return object;
}

engine::GameObject& BuildBlocking(engine::Renderer2D& renderer, engine::Scene& scene, engine::Transform* parent,
                                  const char* name, float radius, IconKind icon, ObstacleType type, bool isTimeBased) {
    engine::GameObject& object = BuildPieceBase(renderer, scene, parent, name, radius, icon);
    // The burst's own particles, set free when it bursts.
    engine::GameObject& burst = scene.CreateGameObject("Burst", &object.GetTransform());
    engine::ParticleSettings settings;
    // Die starts these particles by hand; playing on awake would show the burst when the obstacle
    // spawns.
    settings.playOnAwake = false;
    settings.lifetime = kBurstLifetime;
    settings.startSpeedMin = 1.5f;
    settings.startSpeedMax = 4.0f;
    settings.startColor = engine::Color{0.75f, 0.55f, 0.3f, 1.0f};
    settings.bursts = {{0.0f, 24}};
    burst.AddComponent<engine::ParticleSystem>(settings);

    // The counter needs an object of its own: LockedBehaviour::Die destroys the object it sits on,
    // which on the root would be the whole obstacle.
    engine::GameObject& counter = scene.CreateGameObject("Counter", &object.GetTransform());
    counter.AddComponent<LockedBehaviour>();
    AddCounterText(scene, counter.GetTransform());

    auto& obstacle = object.AddComponent<ObstacleGamePiece>();
    // Awake reads Type and IsTimeBased to pick the type index and set up the counter, so both need
    // their values before the obstacle wakes.
    obstacle.Type = type;
    obstacle.IsTimeBased = isTimeBased;
    // A second effect besides the child particles: this one is instantiated at the place of the
    // burst, while the child is detached and played.
    obstacle.ParticleSystemPrefabs = {std::string(ObstacleTemplates::kBurst)};
    return object;
}

engine::GameObject& BuildLocked(engine::Renderer2D& renderer, engine::Scene& scene, engine::Transform* parent) {
    engine::GameObject& object = scene.CreateGameObject("Locked", parent);
    // Here the counter sits on the root, so when it removes itself the chain art and the number go
    // too. Its scale also reaches both: on a piece of type 5 the whole chain is 1 + 0.1 * 5 = 1.5
    // times its template size.
    object.AddComponent<LockedBehaviour>();
    // This name is what LockedBehaviour looks for to find the chain sprite.
    engine::GameObject& chain = scene.CreateGameObject("LockSprite", &object.GetTransform());
    AddIcon(renderer, chain, IconKind::Lock, 0.6f, kChainSortingOrder);
    AddCounterText(scene, object.GetTransform());
    return object;
}

engine::GameObject& BuildBurst(engine::Scene& scene, engine::Transform* parent) {
    engine::GameObject& object = scene.CreateGameObject("ObstacleBurst", parent);
    engine::ParticleSettings settings;
    settings.lifetime = kBurstLifetime;
    settings.startSpeedMin = 2.0f;
    settings.startSpeedMax = 5.0f;
    settings.startSize = 0.15f;
    settings.bursts = {{0.0f, 16}};
    object.AddComponent<engine::ParticleSystem>(settings);
    // The effect schedules its own removal, 0.6 + 0.1 = 0.7 seconds on, because the obstacle that
    // instantiates it keeps no reference to it.
    engine::Destroy(object, kBurstLifetime + 0.1f);
    return object;
}

void Register(engine::SceneManager& scenes, std::string_view name, engine::TemplateBuilder builder) {
    // A name already registered keeps its first builder, so calling the registration again for the
    // same scene manager adds nothing here.
    if (!scenes.HasTemplate(name)) scenes.RegisterTemplate(std::string(name), std::move(builder));
}

}  // namespace

void RegisterObstacleTemplates(engine::SceneManager& scenes, GameDataSO& gameData, engine::Renderer2D& renderer) {
    using T = ObstacleTemplates;
    // The renderer is the engine's: it outlives every template.
    engine::Renderer2D* r = &renderer;
    Register(scenes, T::kLock,
             [r](engine::Scene& s, engine::Transform* p) -> engine::GameObject& { return BuildLock(*r, s, p); });
    Register(scenes, T::kCrate, [r](engine::Scene& s, engine::Transform* p) -> engine::GameObject& {
        return BuildBlocking(*r, s, p, "Crate", T::kCrateRadius, IconKind::Crate, ObstacleType::Crate, false);
    });
    // The seesaw keeps the circle body of every piece; only its art and type differ.
    Register(scenes, T::kSeesaw, [r](engine::Scene& s, engine::Transform* p) -> engine::GameObject& {
        return BuildBlocking(*r, s, p, "Seesaw", T::kSeesawRadius, IconKind::Arrow, ObstacleType::Seesaw, false);
    });
    // The clock alone passes true: its lock value is spent in seconds, while the crate and seesaw
    // spend theirs in drops.
    Register(scenes, T::kClock, [r](engine::Scene& s, engine::Transform* p) -> engine::GameObject& {
        return BuildBlocking(*r, s, p, "Clock", T::kClockRadius, IconKind::Clock, ObstacleType::Clock, true);
    });
    Register(scenes, T::kLocked,
             [r](engine::Scene& s, engine::Transform* p) -> engine::GameObject& { return BuildLocked(*r, s, p); });
    // The burst has no icon to draw, so its builder needs no renderer and is passed without a
    // lambda.
    Register(scenes, T::kBurst, BuildBurst);

    // Reaches only the collections present at this moment; one added afterwards would keep its own
    // slot values. Unlike the registrations above, these slots are overwritten on every call.
    for (auto& collection : gameData.GamePieceCollection) {
        collection.LockGamePiecePrefab = T::kLock;
        // The general obstacle slot holds the crate; the seesaw and clock have slots of their own.
        collection.ObstacleGamePiecePrefab = T::kCrate;
        collection.SeesawGamePiecePrefab = T::kSeesaw;
        collection.ClockGamePiecePrefab = T::kClock;
        collection.LockedPrefab = T::kLocked;
    }
}

}  // namespace vorel
