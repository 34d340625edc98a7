// The game's own discovery popups: what the scene's validator shows them with, on the real
// templates.

#include <gtest/gtest.h>

#include "core/save/IUserPrefs.hpp"
#include "engine/render/components/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "gameplay/board/GameManager.hpp"
#include "gameplay/contracts/PieceCreatedByMergeSignal.hpp"
#include "gameplay/data/GameDataSO.hpp"
#include "gameplay/discovery/GamePieceValidation.hpp"
#include "gameplay/discovery/NewFruitPopup.hpp"
#include "gameplay/discovery/NewFruitSaveValidator.hpp"
#include "gameplay/discovery/ReachedWatermelonPopup.hpp"
#include "gameplay/flow/GameService.hpp"
#include "support/HeadlessGame.hpp"
#include "ui/panels/PanelService.hpp"
#include "ui/widgets/TextController.hpp"

namespace vorel {
namespace {

using testing::HeadlessGame;

// Fires PieceCreatedByMergeSignal by hand on the running game's own bus, so the validator bound by
// the scene answers without a merge being played. The tests then read the popup back through the
// panel service and compare it with the piece, the saved flags and the game state. The game member
// has to stay first, because panels and prefs are resolved from it while the fixture is
// constructed.
struct ShownFixture {
    HeadlessGame game{9};
    PanelService& panels = game.Resolve<PanelService>();
    IUserPrefs& prefs = game.Resolve<IUserPrefs>();

    // Returns a reference, so a type that cannot be spawned throws instead of yielding null.
    // Callers look for the popup as soon as this returns, with no frame run in between.
    GamePiece& Created(int type) {
        GamePiece* piece = game.Board().SpawnNewGamePiece(type, {0.0f, 30.0f}, true);
        if (!piece) throw std::logic_error("no piece of that type");
        game.GameContainer().Bus().Fire(PieceCreatedByMergeSignal{engine::Ref<GamePiece>(*piece), {}, type});
        return *piece;
    }
    // A missing controller or an empty text list gives an empty string, so a comparison fails
    // instead of crashing.
    static std::string Text(TextController* controller) {
        return controller && !controller->Texts().empty() ? controller->Texts().back()->GetText() : std::string();
    }
};

TEST(NewFruitPopup, TheFirstSize5OfClassicShowsThePiecesPictureAndNameAndPausesTheRun) {
    ShownFixture f;
    GamePiece& piece = f.Created(5);
    auto* popup = f.panels.Get<NewFruitPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(f.prefs.Get(NewFruitSaveValidator::GetGamePieceSaveKey(piece), GamePieceValidation{}).hasFound);
    // Without this check an unnamed piece would match the empty string that Text returns when
    // nothing is shown.
    ASSERT_FALSE(piece.GamePieceName().empty());
    EXPECT_EQ(ShownFixture::Text(popup->textController.Get()), piece.GamePieceName());
    ASSERT_NE(popup->icon.Get(), nullptr);
    EXPECT_EQ(popup->icon->GetSprite().texture,
              piece.GetGameObject().GetComponent<engine::SpriteRenderer>()->GetSprite().texture);
    EXPECT_EQ(f.game.Flow().CurrentGameState(), GameState::Paused);

    // A type past the collection leaves what it shows.
    const int type = piece.TypeIndex;
    // Valid indices run from 0 to the count minus one, so the count itself is the first one past
    // the end.
    piece.TypeIndex = f.game.Resolve<GameDataSO>().GetPieceCount();
    popup->Set(piece);
    // Put back before the name is compared, as the piece is still on the running board.
    piece.TypeIndex = type;
    EXPECT_EQ(ShownFixture::Text(popup->textController.Get()), piece.GamePieceName());

    // Closed, the run plays on.
    f.panels.Hide<NewFruitPopup>();
    ASSERT_TRUE(f.game.RunUntil(
        [&] { return f.game.Engine().Scenes().FindObjectOfType<NewFruitPopup>(true) == nullptr; }, 2.0));
    EXPECT_EQ(f.game.Flow().CurrentGameState(), GameState::Playing);
}

TEST(ReachedWatermelonPopup, TheFirstLargestPieceShowsItAfterASecond) {
    ShownFixture f;
    f.Created(f.game.Resolve<GameDataSO>().GetPieceCount() - 1);
    auto* popup = f.panels.Get<ReachedWatermelonPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(f.panels.Get<NewFruitPopup>(), nullptr);
    f.game.RunFor(0.9);
    EXPECT_FALSE(f.panels.IsVisible<ReachedWatermelonPopup>());
    // Hidden at 0.9 seconds and up by 1.9 at the latest, which brackets the one-second delay.
    ASSERT_TRUE(f.game.RunUntil([&] { return f.panels.IsVisible<ReachedWatermelonPopup>(); }, 1.0));
    EXPECT_TRUE(f.prefs.Get(NewFruitSaveValidator::ReachedWatermelonClassicKey, false));
}

}  // namespace
}  // namespace vorel
