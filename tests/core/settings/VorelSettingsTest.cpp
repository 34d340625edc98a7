// The services' settings asset: the scope's copy of it and its settings objects bound for the
// services, what a scope already serves kept, and a missing asset reported with nothing bound.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings/VorelSettings.hpp"
#include "core/settings/VorelSettingsInstaller.hpp"
#include "engine/core/Log.hpp"
#include "engine/di/Container.hpp"

namespace vorel {
namespace {

// Checks the loaded settings asset first, then the installer that hands it to a container. The
// installer receives the asset through a shared pointer; installing it binds a copy, and the
// settings objects resolve to addresses inside that copy, which is why the checks compare pointers
// as well as values. A binding the container had before the install stays in force, and so does
// one it can reach through its parent. Binding counts are compared before and after an install
// rather than against zero.
TEST(VorelSettings, TheLoadedAssetIsOneObjectAndNamesTheGamesScenes) {
    EXPECT_EQ(Vorel::Settings(), Vorel::Settings());
    const SceneService::Settings& scenes = Vorel::Settings()->SceneServiceSettings();
    EXPECT_EQ(scenes.GameScene.m_ScenePath, "Scenes/GameScene");
    EXPECT_EQ(scenes.VorelMainScene.m_ScenePath, "Scenes/VorelMainScene");
    EXPECT_TRUE(scenes.MetaScene.m_ScenePath.empty()) << "no meta scene yet";
}

TEST(VorelSettingsInstaller, BindsACopyOfTheAssetAndItsObjectsUnlessTheScopeServesThemAlready) {
    // An object of the test's own, so the changed mixer group stays out of the shared asset. The
    // value Music then serves as a marker to find again through the container.
    auto asset = std::make_shared<VorelSettings>(VorelSettings::Resource());
    asset->soundServiceSettings.SoundMixerGroup = engine::AudioGroupId::Music;
    engine::di::Container container;
    // The scope brings camera settings of its own: they stay.
    auto ownCamera = std::make_shared<CameraService::Settings>();
    // Has to come before Install, since the installer leaves out what the container can already
    // serve at that moment.
    container.Bind<CameraService::Settings>().FromInstance(ownCamera);
    VorelSettingsInstaller installer(asset);
    container.Install(installer);

    auto copy = container.Resolve<VorelSettings>();
    EXPECT_NE(copy.get(), asset.get()) << "a copy: run-time edits never reach the asset";
    EXPECT_EQ(container.Resolve<SoundSettings>()->SoundMixerGroup, engine::AudioGroupId::Music);
    EXPECT_EQ(container.Resolve<SoundSettings>().get(), &copy->soundServiceSettings) << "the copy's own object";
    EXPECT_EQ(container.Resolve<SceneService::Settings>().get(), &copy->sceneServiceSettings);
    EXPECT_EQ(container.Resolve<MusicService::Settings>().get(), &copy->musicServiceSettings);
    EXPECT_EQ(container.Resolve<LuckySpinService::Settings>().get(), &copy->luckySpinServiceSettings);
    EXPECT_EQ(container.Resolve<CameraService::Settings>(), ownCamera);

    // A child scope sees its parent's: nothing is bound twice.
    engine::di::Container child(container);
    const std::size_t own = child.Bindings().size();
    // The same installer runs a second time; the child reaches the types through its parent, so
    // its own count stays put.
    child.Install(installer);
    EXPECT_EQ(child.Bindings().size(), own);
}

TEST(VorelSettingsInstaller, WithoutTheAssetItSaysSoAndBindsNothing) {
    std::vector<std::string> errors;
    // The log's outputs are shared by the whole process. The sink captures a local vector, so it
    // is taken off again before the checks.
    engine::Log::SetStderr(false);
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    engine::di::Container container;
    const std::size_t own = container.Bindings().size();
    VorelSettingsInstaller installer(nullptr);
    container.Install(installer);
    engine::Log::SetSink(nullptr);
    engine::Log::SetStderr(true);
    EXPECT_EQ(errors, (std::vector<std::string>{VorelSettingsInstaller::kMissingAsset}));
    EXPECT_EQ(container.Bindings().size(), own);
    EXPECT_FALSE(container.HasBinding<SceneService::Settings>());
}

}  // namespace
}  // namespace vorel
