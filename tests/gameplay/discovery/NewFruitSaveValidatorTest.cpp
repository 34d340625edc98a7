#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "core/save/IUserPrefs.hpp"
#include "engine/di/SignalBus.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "gameplay/contracts/GameMode.hpp"
#include "gameplay/contracts/MatchHappenedSignal.hpp"
#include "gameplay/contracts/PieceCreatedByMergeSignal.hpp"
#include "gameplay/data/GameDataSO.hpp"
#include "gameplay/data/GameDatabases.hpp"
#include "gameplay/discovery/GamePieceValidation.hpp"
#include "gameplay/discovery/INewFruitPopup.hpp"
#include "gameplay/discovery/NewFruitSaveValidator.hpp"
#include "gameplay/player/DataService.hpp"
#include "support/HeadlessGame.hpp"
#include "ui/panels/BasePopup.hpp"
#include "ui/panels/PanelService.hpp"
#include "ui/panels/PanelTestKit.hpp"

namespace vorel {
namespace {

using testing::HeadlessGame;

// Stand-ins of the feature's two popups under their class names, the names the validator shows
// them by. They leave the run going, so a test's merges go on while one is up.
class NewFruitPopup final : public BasePopup, public INewFruitPopup {
public:
    NewFruitPopup() { paused = false; }
    void Set(const GamePiece& piece) override { presented.push_back(piece.TypeIndex); }
    std::vector<int> presented;  // the type of each piece it was filled with
};
class ReachedWatermelonPopup final : public BasePopup {
public:
    ReachedWatermelonPopup() { paused = false; }
};

// The same two names for popups that never come: their templates do not exist.
namespace missing {
class NewFruitPopup final : public BasePopup {};
class ReachedWatermelonPopup final : public BasePopup {};
}  // namespace missing

template <class P>
void RegisterStandIn(HeadlessGame& game) {
    const std::string name = "Test/" + engine::di::TypeName<P>();
    game.Engine().Scenes().RegisterTemplate(name,
                                            [](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
                                                return panels_test::BuildPanel<P>(scene, parent).GetGameObject();
                                            });
    game.Resolve<PanelService>().RegisterPanel<P>(name);
}

// A validator of its own on the running game scene's services. By default it hears a bus of the test's
// own, so only the signals a test fires reach it (and no validator the scene binds hears them); onGameBus
// puts it on the scene's bus to hear the board's own merges.
struct DiscoveryFixture {
    HeadlessGame game;
    engine::di::SignalBus ownBus;
    engine::di::SignalBus* bus = nullptr;
    std::unique_ptr<NewFruitSaveValidator> validator;

    // withPopups: the two popups are the stand-ins, else popups that fail to show (either takes the
    // name over from the game's own).
    explicit DiscoveryFixture(const std::filesystem::path& folder = {}, bool onGameBus = false, bool withPopups = true)
        : game(5, HeadlessGame::Until::HeldPiece, folder) {
        if (withPopups) {
            RegisterStandIn<NewFruitPopup>(game);
            RegisterStandIn<ReachedWatermelonPopup>(game);
        } else {
            Panels().RegisterPanel<missing::NewFruitPopup>("Test/NoSuchTemplate");
            Panels().RegisterPanel<missing::ReachedWatermelonPopup>("Test/NoSuchTemplate");
        }
        ownBus.DeclareSignal<PieceCreatedByMergeSignal>();
        ownBus.DeclareSignal<MatchHappenedSignal>();
        bus = onGameBus ? &game.GameContainer().Bus() : &ownBus;
        validator = std::make_unique<NewFruitSaveValidator>(
            Prefs(), Panels(), *bus, game.Resolve<DataService>(), game.Resolve<GameStateHandler>(),
            game.Resolve<GameDataSO>(), game.Resolve<ParticleDatabase>(), game.Engine().Scenes());
        validator->Initialize();
    }
    ~DiscoveryFixture() { validator->Dispose(); }

    IUserPrefs& Prefs() { return game.Resolve<IUserPrefs>(); }
    PanelService& Panels() { return game.Resolve<PanelService>(); }
    int Largest() { return game.Resolve<GameDataSO>().GetPieceCount() - 1; }

    // A piece of the board as a merge would leave it, high above the others so nothing touches it.
    GamePiece& Piece(int type, GamePieceCollectionType theme = GamePieceCollectionType::Fruit) {
        GamePiece* piece = game.Board().SpawnNewGamePiece(type, {0.0f, 30.0f}, true);
        if (!piece) throw std::logic_error("no piece of that type");
        auto values = piece->GetTemplateValues();
        values.GamePieceType = theme;
        piece->SetTemplateValues(values);
        return *piece;
    }
    // The board's report of a merge that created `piece`.
    void Created(GamePiece& piece) {
        bus->TryFire(PieceCreatedByMergeSignal{engine::Ref<GamePiece>(piece), {}, piece.TypeIndex});
    }
    long Shown(std::string_view panel) {
        const auto& requests = Panels().Requests();
        return std::count(requests.begin(), requests.end(), "Show " + std::string(panel));
    }
    bool Found(const std::string& key) { return Prefs().Get(key, GamePieceValidation::GetDefault()).hasFound; }
    // The types the NewFruitPopups shown so far were filled with.
    std::vector<int> Presented() {
        auto* popup = Panels().Get<NewFruitPopup>();
        return popup ? popup->presented : std::vector<int>{};
    }
};

TEST(NewFruitSaveValidator, DiscoveryKeyNamesThemeAndSize) {
    DiscoveryFixture f;
    EXPECT_EQ(NewFruitSaveValidator::GetGamePieceSaveKey(f.Piece(7)), "_GamePiece__Fruit_7");
    EXPECT_EQ(NewFruitSaveValidator::GetGamePieceSaveKey(f.Piece(5, GamePieceCollectionType::MilkyWay)),
              "_GamePiece__MilkyWay_5");
}

TEST(NewFruitSaveValidator, ClassicDiscoversEachMiddleSizeOnceAndOnlyThose) {
    DiscoveryFixture f;
    ASSERT_TRUE(f.game.Flow().IsClassicMode());
    const int largest = f.Largest();
    ASSERT_GT(largest, 6);

    // Every size the merges make, each twice: only 5 .. largest-1 are discovered, each once.
    for (int type = 1; type <= largest; ++type) {
        f.Created(f.Piece(type));
        f.Created(f.Piece(type));
    }
    EXPECT_EQ(f.Shown("NewFruitPopup"), largest - NewFruitSaveValidator::kFirstDiscoveredTypeIndex);
    std::vector<int> middle;
    for (int type = NewFruitSaveValidator::kFirstDiscoveredTypeIndex; type < largest; ++type) middle.push_back(type);
    EXPECT_EQ(f.Presented(), middle) << "each popup is filled with the piece it presents";
    for (int type = 1; type <= largest; ++type) {
        const std::string key = NewFruitSaveValidator::GetGamePieceSaveKey(f.Piece(type));
        const bool discoverable = type >= 5 && type < largest;
        // Sizes that are never discovered leave nothing behind in the store (asked first: a read writes back).
        EXPECT_EQ(f.Prefs().Has(key), discoverable) << type;
        EXPECT_EQ(f.Found(key), discoverable) << type;
    }

    // Another theme's same size is its own discovery.
    f.Created(f.Piece(5, GamePieceCollectionType::Pizza));
    EXPECT_EQ(f.Shown("NewFruitPopup"), largest - 4);
    EXPECT_TRUE(f.Found("_GamePiece__Pizza_5"));
}

// Until the popups exist nothing is stored: a celebration marked done without its popup would never
// be seen once the popup is there. Each such merge asks for the popup again.
TEST(NewFruitSaveValidator, WithoutItsPopupNothingIsStoredAndTheNextMergeAsksAgain) {
    DiscoveryFixture f({}, false, /*withPopups*/ false);
    const int counted = f.game.Resolve<DataService>().WatermelonScoreOnClassic();
    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE(attempt);
        f.Created(f.Piece(6));
        f.Created(f.Piece(f.Largest()));
        EXPECT_EQ(f.Shown("NewFruitPopup"), attempt);
        EXPECT_EQ(f.Shown("ReachedWatermelonPopup"), attempt);
        EXPECT_FALSE(f.Found("_GamePiece__Fruit_6"));
        EXPECT_FALSE(f.Prefs().Get(NewFruitSaveValidator::ReachedWatermelonClassicKey, false));
    }
    // The largest piece is counted all the same: the counter needs no popup.
    EXPECT_EQ(f.game.Resolve<DataService>().WatermelonScoreOnClassic(), counted + 2);
}

TEST(NewFruitSaveValidator, OtherModesDiscoverNothing) {
    for (GameMode mode : {GameMode::DailyChallenge, GameMode::Pvp}) {
        DiscoveryFixture f;
        f.game.Flow().SetCurrentGameMode(mode);
        f.Created(f.Piece(6));
        EXPECT_EQ(f.Shown("NewFruitPopup"), 0) << ToString(mode);
        EXPECT_FALSE(f.Found("_GamePiece__Fruit_6")) << ToString(mode);
    }
}

TEST(NewFruitSaveValidator, ARealMergeIsDiscoveredOnce) {
    DiscoveryFixture f({}, /*onGameBus*/ true);
    const auto& created = f.game.Record<PieceCreatedByMergeSignal>();
    auto mergeTwo = [&](size_t before) {
        f.game.DropAt(-0.3f, 4);
        f.game.DropAt(-0.3f, 4);
        return f.game.RunUntil(
            [&] {
                return std::any_of(created.begin() + static_cast<long>(before), created.end(),
                                   [](const auto& s) { return s.CreatedPiece && s.CreatedPiece->TypeIndex == 5; });
            },
            10);
    };
    ASSERT_TRUE(mergeTwo(0)) << "two of size 4 made no 5";
    EXPECT_EQ(f.Shown("NewFruitPopup"), 1);
    EXPECT_TRUE(f.Found("_GamePiece__Fruit_5"));
    ASSERT_TRUE(mergeTwo(created.size())) << "the second pair made no 5";
    EXPECT_EQ(f.Shown("NewFruitPopup"), 1);
}

TEST(NewFruitSaveValidator, LargestPieceCountsByModeAndCongratulatesOnceInClassic) {
    DiscoveryFixture f;
    auto& data = f.game.Resolve<DataService>();
    const int classicBefore = data.WatermelonScoreOnClassic();
    const int dailyBefore = data.WatermelonScoreOnDaily();

    f.Created(f.Piece(f.Largest()));
    EXPECT_EQ(data.WatermelonScoreOnClassic(), classicBefore + 1);
    EXPECT_EQ(f.Shown("ReachedWatermelonPopup"), 1);
    EXPECT_EQ(f.Shown("NewFruitPopup"), 0);
    EXPECT_TRUE(f.Prefs().Get(NewFruitSaveValidator::ReachedWatermelonClassicKey, false));
    f.Created(f.Piece(f.Largest()));
    EXPECT_EQ(data.WatermelonScoreOnClassic(), classicBefore + 2);
    EXPECT_EQ(f.Shown("ReachedWatermelonPopup"), 1);

    f.game.Flow().SetCurrentGameMode(GameMode::DailyChallenge);
    f.Created(f.Piece(f.Largest()));
    EXPECT_EQ(data.WatermelonScoreOnDaily(), dailyBefore + 1);
    EXPECT_EQ(data.WatermelonScoreOnClassic(), classicBefore + 2);

    f.game.Flow().SetCurrentGameMode(GameMode::Pvp);
    f.Created(f.Piece(f.Largest()));
    EXPECT_EQ(data.WatermelonScoreOnDaily(), dailyBefore + 1);
    EXPECT_EQ(data.WatermelonScoreOnClassic(), classicBefore + 2);
    EXPECT_EQ(f.Shown("ReachedWatermelonPopup"), 1);
    EXPECT_EQ(f.Shown("NewFruitPopup"), 0);
}

TEST(NewFruitSaveValidator, FirstLargestPieceOfTheDailyChallengeDoesNotUseUpTheCongratulation) {
    DiscoveryFixture f;
    f.game.Flow().SetCurrentGameMode(GameMode::DailyChallenge);
    f.Created(f.Piece(f.Largest()));
    EXPECT_EQ(f.Shown("ReachedWatermelonPopup"), 0);
    EXPECT_FALSE(f.Prefs().Get(NewFruitSaveValidator::ReachedWatermelonClassicKey, false));
    f.game.Flow().SetCurrentGameMode(GameMode::Classic);
    f.Created(f.Piece(f.Largest()));
    EXPECT_EQ(f.Shown("ReachedWatermelonPopup"), 1);
}

TEST(NewFruitSaveValidator, DiscoveriesAndTheCongratulationSurviveARelaunch) {
    // A data folder that outlives one game, so the second game is a relaunch over the same store.
    const testing::TempFolder folder;
    int classicCount = 0;
    {
        DiscoveryFixture first(folder.Path());
        first.Created(first.Piece(6));
        first.Created(first.Piece(first.Largest()));
        EXPECT_EQ(first.Shown("NewFruitPopup"), 1);
        EXPECT_EQ(first.Shown("ReachedWatermelonPopup"), 1);
        classicCount = first.game.Resolve<DataService>().WatermelonScoreOnClassic();
        first.game.RunFrames(2);  // the store is written at the end of a frame
    }
    DiscoveryFixture second(folder.Path());
    EXPECT_TRUE(second.Found("_GamePiece__Fruit_6"));
    EXPECT_EQ(second.game.Resolve<DataService>().WatermelonScoreOnClassic(), classicCount);
    second.Created(second.Piece(6));
    second.Created(second.Piece(second.Largest()));
    EXPECT_EQ(second.Shown("NewFruitPopup"), 0);
    EXPECT_EQ(second.Shown("ReachedWatermelonPopup"), 0);
    // A size not yet found still is, after the relaunch.
    second.Created(second.Piece(7));
    EXPECT_EQ(second.Shown("NewFruitPopup"), 1);
}

TEST(NewFruitSaveValidator, EachMergedLargestPieceLeavesAParticleAtTheMerge) {
    DiscoveryFixture f;
    std::vector<engine::Vector3> placed;
    const std::string name = "TestWatermelonParticle";
    f.game.Engine().Scenes().RegisterTemplate(
        name, [&placed](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
            engine::GameObject& object = scene.CreateGameObject("WatermelonParticle", parent);
            placed.push_back({});
            return object;
        });
    f.game.Resolve<ParticleDatabase>().watermelonParticle = name;
    auto& bus = *f.bus;
    const engine::Vector3 at{1.0f, 2.0f, 0.0f};

    bus.TryFire(MatchHappenedSignal{engine::Ref<GamePiece>(f.Piece(f.Largest() - 1)), at, 0});
    EXPECT_TRUE(placed.empty());
    bus.TryFire(MatchHappenedSignal{engine::Ref<GamePiece>(f.Piece(f.Largest())), at, 0});
    bus.TryFire(MatchHappenedSignal{engine::Ref<GamePiece>(f.Piece(f.Largest())), at, 0});
    bus.TryFire(MatchHappenedSignal{{}, at, 0});  // a piece already gone is passed over
    ASSERT_EQ(placed.size(), 2u);
    const auto particles = f.game.Engine().Scenes().GetActiveScene()->GetRootGameObjects();
    int atMerge = 0;
    for (engine::GameObject* object : particles) {
        if (object->Name() == "WatermelonParticle" && object->GetTransform().Position() == at) ++atMerge;
    }
    EXPECT_EQ(atMerge, 2);
}

TEST(NewFruitSaveValidator, DisposeStopsListening) {
    DiscoveryFixture f;
    f.validator->Dispose();
    f.Created(f.Piece(6));
    f.Created(f.Piece(f.Largest()));
    EXPECT_EQ(f.Shown("NewFruitPopup"), 0);
    EXPECT_EQ(f.Shown("ReachedWatermelonPopup"), 0);
}

}  // namespace
}  // namespace vorel
