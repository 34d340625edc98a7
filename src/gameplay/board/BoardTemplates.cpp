/*
 * Supplies the board with named builders for pieces, faces and effects, and puts the box straight
 * into a scene. The Register functions hand the scene manager a name and a builder, skip names it
 * already has, and write the names into the game data or particle database, which is how other
 * code finds the templates. Piece builders draw their art through the renderer and point each face
 * controller at one shared face catalog, whose names match the registered face templates. BuildBox
 * instead creates its objects at once and returns pointers to the markers.
 */
#include "gameplay/board/BoardTemplates.hpp"

#include <cstdio>

#include "core/art/Palette.hpp"
#include "core/art/ProceduralArt.hpp"
#include "engine/physics/components/BoxCollider2D.hpp"
#include "engine/physics/components/CircleCollider2D.hpp"
#include "engine/physics/components/Physics2D.hpp"
#include "engine/physics/components/Rigidbody2D.hpp"
#include "engine/render/components/ParticleSystem.hpp"
#include "engine/render/components/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/scene/Transform.hpp"
#include "gameplay/board/BoxArt.hpp"
#include "gameplay/board/BurstEffect.hpp"
#include "gameplay/board/GameAreaBound.hpp"
#include "gameplay/data/GameDataSO.hpp"
#include "gameplay/data/GameDatabases.hpp"
#include "gameplay/pieces/FaceController.hpp"
#include "gameplay/pieces/GamePiece.hpp"

namespace vorel {

namespace {

// Texture pixels per world unit for the piece art.
constexpr float kArtPixelsPerUnit = 96.0f;

// The look of the fruit collection's pieces.
const PieceTheme& FruitArt() {
    // The pointer is dereferenced directly, so the sprite database must hold a Fruit theme before
    // a piece is named or built.
    return *SpriteDatabase::GetPieceTheme(GamePieceCollectionType::Fruit);
}

engine::GameObject& BuildPiece(engine::Renderer2D& renderer, engine::Scene& scene, engine::Transform* parent,
                               int index) {
    const PieceTheme& theme = FruitArt();
    // The index must be 0 to 10: it picks the radius here and also the name, colour, texture and
    // sorting order below.
    const float radius = kFruitRadii[static_cast<std::size_t>(index)];
    // Drops the six characters of "Fruit/" from the template name, so "Fruit/00_Cherry" gives an
    // object called "00_Cherry". A change to that prefix needs a change here.
    auto& object = scene.CreateGameObject(BoardTemplates::FruitTemplateName(index).substr(6), parent);
    object.SetTag("GamePiece");
    object.SetLayer(BoardTemplates::kGamePieceLayer);
    auto& body = object.AddComponent<engine::Rigidbody2D>();
    body.SetMass(1.0f);
    auto& trigger = object.AddComponent<engine::CircleCollider2D>();
    trigger.SetTrigger(true);
    trigger.SetRadius(radius);
    auto& piece = object.AddComponent<GamePiece>();
    GamePiece::TemplateValues values;
    // Added by the board in soft-body mode only (GamePiece::AddSoftBody).
    values.softBody = {radius, radius * 0.2f, BoardTemplates::kSoftBodyJointLayer};
    values.GamePieceType = GamePieceCollectionType::Fruit;
    values.gamePieceName = std::string(theme.PieceName(index));
    values.pieceColor = theme.PieceColor(index);
    piece.SetTemplateValues(values);
    // The art puts the body in kPieceBodyFraction of its side: size the sprite
    // so that body matches the collider.
    const float side = 2.0f * radius / kPieceBodyFraction;
    ProceduralArt art(renderer);
    engine::Sprite sprite;
    // The texture side follows the world side at 96 pixels per unit, cut to a whole number: a
    // 2-unit sprite gets 192 pixels. Bigger pieces therefore get bigger textures and look equally
    // sharp.
    sprite.texture = art.Piece(theme, index, static_cast<int>(side * kArtPixelsPerUnit));
    sprite.size = {side, side};
    auto& sr = object.AddComponent<engine::SpriteRenderer>(std::move(sprite));
    // The eleven pieces take orders 10 to 20, above the box art at -10 and below the bursts at 40.
    sr.SetSortingOrder(10 + index);
    // The face: a child turning with the body, its faces drawn in a unit square scaled to the piece's art.
    auto& faceObject = scene.CreateGameObject("Face", &object.GetTransform());
    // Face sprites are 1 by 1, so scaling this child by the art's side makes a face cover the same
    // square as the piece's sprite.
    faceObject.GetTransform().SetLocalScale({side, side, 1});
    auto& face = faceObject.AddComponent<FaceController>();
    // The catalog is a function-local static, so this address stays valid for every piece in every
    // scene.
    face.FaceCatalog = &BoardTemplates::FruitFaceCatalog();
    face.ParentGamePiece = &piece;
    return object;
}

// The fruit faces' art: every piece wears the same faces, scaled to it.
constexpr int kFaceArtPixels = 256;

struct FruitFace {
    FacialExpression type;
    FaceExpression art;
};
// Pairs each expression the game asks for with the drawing that shows it; Normal is drawn as Idle
// and Normal2 as Blink. Both the template registration and the catalog loop over this table, so a
// new row reaches both.
constexpr FruitFace kFruitFaces[] = {
    {FacialExpression::Normal, FaceExpression::Idle}, {FacialExpression::Happy, FaceExpression::Happy},
    {FacialExpression::Angry, FaceExpression::Angry}, {FacialExpression::Boring, FaceExpression::Boring},
    {FacialExpression::Scary, FaceExpression::Scary}, {FacialExpression::Sad, FaceExpression::Sad},
    {FacialExpression::Shock, FaceExpression::Shock}, {FacialExpression::Normal2, FaceExpression::Blink},
};

// Registration and the catalog both take their names from here; building the text separately in
// either place could leave the catalog naming a template that does not exist.
std::string FruitFaceTemplateName(FacialExpression type) {
    return "Faces/Fruit/" + std::string(FacialExpressionName(type));
}

// One face: a single tinted sprite, inactive until its controller shows it.
engine::GameObject& BuildFace(engine::Renderer2D& renderer, engine::Scene& scene, engine::Transform* parent,
                              FruitFace face) {
    auto& object = scene.CreateGameObject(std::string(FacialExpressionName(face.type)), parent);
    object.SetActive(false);
    engine::Sprite sprite;
    // Every face is drawn at the same 256 pixels whatever the piece, since one template serves all
    // sizes and the parent's scale does the rest.
    sprite.texture = ProceduralArt(renderer).Face(face.art, kFaceArtPixels);
    sprite.size = {1, 1};
    object.AddComponent<engine::SpriteRenderer>(std::move(sprite));
    object.AddComponent<FaceElement>();
    return object;
}

// A burst of round particles, made for scale 1 (BurstEffect scales it).
engine::GameObject& Burst(engine::Scene& scene, engine::Transform* parent, const char* name,
                          const engine::ParticleSettings& settings) {
    auto& object = scene.CreateGameObject(name, parent);
    object.AddComponent<engine::ParticleSystem>(settings).SetSortingOrder(40);
    object.AddComponent<BurstEffect>();
    return object;
}

engine::GameObject& BuildMergeEffect(engine::Scene& scene, engine::Transform* parent) {
    // The root carries no particles itself; it groups two bursts so that both come and go as one
    // template.
    auto& root = scene.CreateGameObject("MergeBurst", parent);
    engine::ParticleSettings drops;
    drops.lifetime = 0.45f;
    drops.startSpeedMin = 0.9f;
    drops.startSpeedMax = 1.8f;
    drops.startSize = 0.09f;
    drops.endSize = 0.02f;
    drops.startColor = engine::Color::White();
    drops.endColor = engine::Color::White().WithAlpha(0.0f);
    drops.gravity = {0, -1.5f};
    drops.bursts = {{0, 18}};
    Burst(scene, &root.GetTransform(), "Drops", drops);
    // Copied only once drops is complete, so the end size, the white colour and the fade to
    // transparent carry over. Changing one of those above changes the sparkle too.
    engine::ParticleSettings sparkle = drops;
    sparkle.lifetime = 0.3f;
    sparkle.startSpeedMin = 0.3f;
    sparkle.startSpeedMax = 0.8f;
    sparkle.startSize = 0.05f;
    sparkle.gravity = {0, 0};
    sparkle.bursts = {{0, 10}};
    Burst(scene, &root.GetTransform(), "Sparkle", sparkle);
    return root;
}

engine::GameObject& BuildPopEffect(engine::Scene& scene, engine::Transform* parent) {
    auto& root = scene.CreateGameObject("PopBurst", parent);
    engine::ParticleSettings confetti;
    confetti.lifetime = 1.1f;
    confetti.startSpeedMin = 4.0f;
    confetti.startSpeedMax = 9.0f;
    confetti.startSize = 0.45f;
    confetti.endSize = 0.1f;
    confetti.gravity = {0, -9.0f};
    const engine::Color colours[] = {palette::kGold, palette::kRed, palette::kGreen, palette::kOrange,
                                     engine::Color::White()};
    // Matched with colours by position; the two arrays and the loop bound of 5 must change
    // together.
    const char* names[] = {"Gold", "Red", "Green", "Orange", "White"};
    for (int i = 0; i < 5; ++i) {
        // One settings object is reused, with a separate particle system for each colour. The end
        // colour is the same tint at zero alpha, so the confetti fades out without shifting hue.
        confetti.startColor = colours[i];
        confetti.endColor = colours[i].WithAlpha(0.0f);
        confetti.bursts = {{0, 14}, {0.12f, 6}};
        Burst(scene, &root.GetTransform(), names[i], confetti);
    }
    return root;
}

// The centre and the full size are in world units. Unlike a piece, the object gets a collider but
// no Rigidbody2D.
engine::GameObject& StaticBox(engine::Scene& scene, const char* name, engine::Vector2 centre, engine::Vector2 size) {
    auto& object = scene.CreateGameObject(name);
    object.GetTransform().SetPosition({centre.x, centre.y, 0});
    auto& box = object.AddComponent<engine::BoxCollider2D>();
    box.SetSize(size);
    box.SetMaterial({0.5f, 0.0f});
    return object;
}

}  // namespace

const FaceCatalog& BoardTemplates::FruitFaceCatalog() {
    // Built once, on the first call, and kept until the program ends, which is what lets pieces
    // store its address.
    static const FaceCatalog catalog = [] {
        std::vector<FaceData> faces;
        for (const FruitFace& face : kFruitFaces) faces.push_back({face.type, FruitFaceTemplateName(face.type)});
        return FaceCatalog(std::move(faces));
    }();
    return catalog;
}

void BoardTemplates::ConfigureLayers(engine::Physics2D& physics) {
    physics.SetLayerName(kGamePieceLayer, "GamePiece");
    physics.SetLayerName(kSoftBodyJointLayer, "SoftBodyJoint");
}

std::string BoardTemplates::FruitTemplateName(int index) {
    // Room for six digits, the underscore and the terminator. Two-digit padding gives "00_" to
    // "10_", so the names also sort in piece order.
    char prefix[8];
    std::snprintf(prefix, sizeof prefix, "%02d_", index);
    return "Fruit/" + std::string(prefix) + std::string(FruitArt().PieceName(index));
}

void BoardTemplates::RegisterFruitTheme(engine::SceneManager& scenes, GameDataSO& gameData,
                                        engine::Renderer2D& renderer) {
    // The renderer is the engine's: it outlives every template.
    engine::Renderer2D* r = &renderer;
    for (const FruitFace& face : kFruitFaces) {
        const std::string name = FruitFaceTemplateName(face.type);
        if (scenes.HasTemplate(name)) continue;
        // The builder can run long after this loop, so it holds its own copy of face and a pointer
        // to the renderer rather than references to locals.
        scenes.RegisterTemplate(
            name, [r = &renderer, face](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
                return BuildFace(*r, scene, parent, face);
            });
    }
    GamePieceCollectionDataSO collection;
    collection.CollectionType = GamePieceCollectionType::Fruit;
    // The radius table sets how many pieces there are, so a twelfth radius would also need a name,
    // colour and art in the theme.
    for (int i = 0; i < static_cast<int>(kFruitRadii.size()); ++i) {
        const std::string name = FruitTemplateName(i);
        if (!scenes.HasTemplate(name)) {
            scenes.RegisterTemplate(name,
                                    [r, i](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
                                        return BuildPiece(*r, scene, parent, i);
                                    });
        }
        // Outside the check on purpose of the lookup: names already registered must still be
        // listed, or a second call with fresh game data would give an empty collection.
        collection.GamePiecePrefabs.push_back(name);
    }
    // Removing the earlier Fruit entry first keeps a repeated call from leaving two. Collections
    // of other types stay, and Fruit moves to the end of the list.
    std::erase_if(gameData.GamePieceCollection,
                  [](const auto& c) { return c.CollectionType == GamePieceCollectionType::Fruit; });
    gameData.GamePieceCollection.push_back(std::move(collection));
}

void BoardTemplates::RegisterEffects(engine::SceneManager& scenes, ParticleDatabase& particles) {
    if (!scenes.HasTemplate(kMergeEffectName)) scenes.RegisterTemplate(std::string(kMergeEffectName), BuildMergeEffect);
    if (!scenes.HasTemplate(kPopEffectName)) scenes.RegisterTemplate(std::string(kPopEffectName), BuildPopEffect);
    // Set even when the templates already existed, so a new particle database is filled in as
    // well.
    particles.mergeParticlePrefab = kMergeEffectName;
    particles.popParticlePrefab = kPopEffectName;
}

BoxObjects BoardTemplates::BuildBox(engine::Scene& scene) {
    using L = BoxLayout;
    const float t = L::kWallThickness;
    // From the floor's top at -6 to the wall top at 4.9, which makes 10.9 units.
    const float height = L::kWallTop - L::kFloorTop;
    // Centres are shifted by half a thickness so that the inner faces land on the layout's lines:
    // the floor's centre is at y -6.25 and its top at -6. Its width of 2 * (4.5 + 0.5) = 10 runs
    // under both walls and closes the corners.
    auto& floor = StaticBox(scene, "Floor", {0, L::kFloorTop - t * 0.5f}, {2 * (L::kInnerHalfWidth + t), t});
    floor.SetTag("Ground");
    // Centred at x -4.75 and 0.5 thick, so the inner face stands at -4.5, where the left marker
    // goes too; the right wall mirrors it.
    StaticBox(scene, "WallLeft", {-L::kInnerHalfWidth - t * 0.5f, L::kFloorTop + height * 0.5f}, {t, height});
    StaticBox(scene, "WallRight", {L::kInnerHalfWidth + t * 0.5f, L::kFloorTop + height * 0.5f}, {t, height});

    // These pointers refer to components of objects created in the scene, so they must not be used
    // after those objects are gone.
    BoxObjects out;
    auto marker = [&scene](const char* name, engine::Vector2 at) -> engine::GameObject& {
        auto& o = scene.CreateGameObject(name);
        o.GetTransform().SetPosition({at.x, at.y, 0});
        return o;
    };
    out.Bottom = &marker("BoundBottom", {0, L::kFloorTop}).AddComponent<GameAreaBound>();
    out.Left = &marker("BoundLeft", {-L::kInnerHalfWidth, L::kFloorTop}).AddComponent<GameAreaBound>();
    out.Right = &marker("BoundRight", {L::kInnerHalfWidth, L::kFloorTop}).AddComponent<GameAreaBound>();
    // At y 3.9 the spawn point is 1.4 above the fail line and 1.0 below the top of the walls.
    out.SpawnPoint = &marker("SpawnPoint", {0, L::kSpawnY}).AddComponent<GamePieceSpawnPoint>();
    out.FailLine = &marker("FailLine", {0, L::kFailLineY}).GetTransform();

    // The wooden box, drawn behind the pieces.
    auto& art = marker("BoxArt", {0, 0}).AddComponent<BoxArt>();
    art.SetSortingOrder(-10);
    return out;
}

}  // namespace vorel
