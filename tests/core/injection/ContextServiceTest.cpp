// The container stack: the top is the innermost scene; removing a container
// removes that one, wherever it stands.

#include <gtest/gtest.h>

#include "core/injection/ContextService.hpp"
#include "engine/di/Container.hpp"

namespace vorel {
namespace {

TEST(ContextService, TopIsTheLastAddedAndRemovalTakesExactlyTheGivenContainer) {
    ContextService context;
    EXPECT_EQ(context.GetContainer(), nullptr);
    engine::di::Container main;
    engine::di::Container game(main);
    context.AddContainer(main);
    context.AddContainer(game);
    context.AddContainer(main);  // already there: unchanged
    EXPECT_EQ(context.Count(), 2);
    EXPECT_EQ(context.GetContainer(), &game);

    // The main scene going first must not take the game scene's container with it.
    context.RemoveContainer(main);
    EXPECT_EQ(context.GetContainer(), &game);
    context.RemoveContainer(main);  // not there: unchanged
    context.RemoveContainer(game);
    EXPECT_EQ(context.GetContainer(), nullptr);
}

}  // namespace
}  // namespace vorel
