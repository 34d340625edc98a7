// The engine writes the player's prefs when the app pauses and when it quits
// (after every listener has stored its last word), and on its own between.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "RuntimeTestKit.hpp"
#include "engine/core/FullDisk.hpp"
#include "engine/core/Log.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/scene/SceneManager.hpp"

namespace {

using EnginePrefs = runtimetest::EngineTest;

// What is on disk now, read through a second store on the same folder.
int StoredInt(const std::filesystem::path& folder, const char* key) {
    engine::PlayerPrefsSettings settings;
    settings.folder = folder.string();
    engine::PlayerPrefs onDisk(settings);
    return onDisk.GetInt(key, -1);
}

// Stores a value when the app pauses, as a game saving its state would.
class SaveOnPause final : public engine::Component {
protected:
    void OnApplicationPause(bool paused) override {
        if (paused) engine::Engine::Current().Prefs().SetInt("savedOnPause", 1);
    }
};

// Stores a value at quit, registered after the engine's own listener.
class SaveOnQuit final : public engine::IApplicationListener {
public:
    void OnApplicationQuit() override { engine::Engine::Current().Prefs().SetInt("savedOnQuit", 1); }
};

TEST_F(EnginePrefs, WrittenAtQuitWithWhatQuitListenersStored) {
    engine::Engine& e = Start();
    SaveOnQuit saver;
    auto handle = e.App().AddListener(saver);
    e.RunFrames(2);
    e.Prefs().SetInt("coins", 42);
    e.Quit();
    EXPECT_EQ(e.Run(), 0);  // the quit ends the next frame; nothing was due for the debounced write
    EXPECT_EQ(StoredInt(dataDir_, "coins"), 42);
    EXPECT_EQ(StoredInt(dataDir_, "savedOnQuit"), 1);
    EXPECT_FALSE(e.Prefs().IsDirty());
}

TEST_F(EnginePrefs, WrittenAtPauseWithWhatComponentsStoredOnPause) {
    engine::Engine& e = Start();
    e.Scenes().CreateScene("S").CreateGameObject("Saver").AddComponent<SaveOnPause>();
    e.Prefs().SetInt("level", 3);
    e.App().PushEvent({engine::AppEventType::Pause});
    e.RunFrames(1);
    EXPECT_TRUE(e.App().IsPaused());
    EXPECT_EQ(StoredInt(dataDir_, "level"), 3);
    EXPECT_EQ(StoredInt(dataDir_, "savedOnPause"), 1);

    // A resume writes nothing of its own.
    e.Prefs().SetInt("level", 4);
    e.App().PushEvent({engine::AppEventType::Resume});
    e.RunFrames(1);
    EXPECT_EQ(StoredInt(dataDir_, "level"), 3);
}

TEST_F(EnginePrefs, ChangesReachTheDiskWithinTheDebounceWithoutPauseOrQuit) {
    engine::Engine& e = Start();
    e.Prefs().SetInt("score", 7);
    e.RunFrames(3);
    EXPECT_EQ(StoredInt(dataDir_, "score"), -1) << "a burst of changes waits for the interval";
    e.RunUntil([&] { return !e.Prefs().IsDirty(); }, 2.0);  // handed over to the I/O thread
    EXPECT_TRUE(e.Prefs().WaitForWrites());
    EXPECT_EQ(StoredInt(dataDir_, "score"), 7);
}

// Stores a value as its scene is torn down, as a timer keeping its play time does.
class SaveOnDestroy final : public engine::Component {
protected:
    void OnDestroy() override { engine::Engine::Current().Prefs().SetInt("savedOnDestroy", 7); }
};

TEST_F(EnginePrefs, TheEngineGoingAwayWritesWhatIsLeftIncludingWhatScenesStoredAsTheyWent) {
    engine::Engine& e = Start();
    e.Prefs().SetString("name", "Ada");
    e.Scenes().CreateScene("S").CreateGameObject("Saver").AddComponent<SaveOnDestroy>();
    engine_.reset();
    engine::PlayerPrefsSettings settings;
    settings.folder = dataDir_.string();
    EXPECT_EQ(engine::PlayerPrefs(settings).GetString("name"), "Ada");
    EXPECT_EQ(StoredInt(dataDir_, "savedOnDestroy"), 7);
}

std::string StoreText(const std::filesystem::path& folder) {
    std::ifstream in(folder / "prefs.json", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A store that cannot be written at quit (a full disk) is left as it was, and the run says so: an error in
// any run, and a failing exit code in a --frames run, whose caller (a test, a tool) must not see a pass.
TEST_F(EnginePrefs, AFinalSaveThatFailsIsAnErrorAndFailsAFramesRun) {
    engine::Engine& first = Start();
    first.Prefs().SetInt("coins", 1);
    first.Quit();
    ASSERT_EQ(first.Run(), 0);
    engine_.reset();
    const std::string before = StoreText(dataDir_);

    struct Case {
        std::vector<std::string> args;
        int code;
    };
    for (const Case& c : {Case{{"--frames", "3"}, 1}, Case{{}, 0}}) {
        SCOPED_TRACE(c.args.empty() ? "quit by the game" : "--frames");
        std::vector<std::string> errors;
        engine::Log::SetStderr(false);
        engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
        engine::Engine& e = Start(c.args);
        e.Prefs().SetInt("coins", 2);
        if (c.args.empty()) e.Quit();
        int code = 0;
        {
            testing_files::FullDisk disk;
            code = e.Run();
            engine_.reset();  // its last tries fail too
        }
        engine::Log::SetSink(nullptr);
        engine::Log::SetStderr(true);

        EXPECT_EQ(code, c.code);
        EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& line) {
            return line.find("could not be saved at quit") != std::string::npos;
        }));
        EXPECT_EQ(StoreText(dataDir_), before);
        for (const auto& entry : std::filesystem::directory_iterator(dataDir_)) {
            EXPECT_FALSE(entry.path().filename().string().starts_with("prefs.json.tmp")) << entry.path();
        }
    }
}

// The game's names reach the engine's services: the store carries the game's format tag.
TEST_F(EnginePrefs, TheStoreCarriesTheFormatTagTheGameNames) {
    engine::EngineOptions options;
    options.Line = Line();
    options.Product.Name = "Test Game";
    options.Product.PrefsFormat = "test-game-prefs";
    engine::Engine& e = Start(std::move(options));
    EXPECT_EQ(e.App().Product().Name, "Test Game");
    e.Prefs().SetInt("coins", 5);
    engine_.reset();
    const std::string text = StoreText(dataDir_);
    EXPECT_NE(text.find(R"("format":"test-game-prefs")"), std::string::npos) << text;
    engine::PlayerPrefsSettings settings;
    settings.folder = dataDir_.string();
    settings.format = "test-game-prefs";
    EXPECT_EQ(engine::PlayerPrefs(settings).GetInt("coins"), 5);
}

}  // namespace
