#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <string>

#include "design/AppDesign.h"
#include "engine/TextInput.h"
#include "support/DummySdlWindow.h"
#include "support/TestApp.h"
#include "tournament/NickText.h"
#include "tournament/TurnajManager.h"

namespace {

// The whole app behind a dummy SDL window (support/DummySdlWindow.h): clicks and typed text arrive as the
// window's own events.
class NickTypingInWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(sdl.Open());
        AppConfig config;
        config.dataDir = app.dataDir();
        config.liveScoreUrl = "http://127.0.0.1:9/api/kardelka";
        BuildAppDesign(app.scene, config);
        app.frames(2);
        manager = app.at("Controllers/TurnajManager").GetComponent<TurnajManager>();
    }
    void Send(const SDL_Event& e) {
        bool quit = false;
        sdl.mapper->Handle(e, app.scene, quit);
        app.frames(1);
    }
    void Click(const std::string& path) {
        engine::Vec2 c = app.at(path).worldBounds().Center();
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.x = static_cast<int>(230 + c.x / 2);
            e.button.y = static_cast<int>(c.y / 2);
            e.button.button = SDL_BUTTON_LEFT;
            Send(e);
        }
    }
    // A text event as the platform hands it over: up to 31 bytes, whatever they are.
    void TypeBytes(const std::string& bytes) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        std::memcpy(e.text.text, bytes.data(), std::min(bytes.size(), sizeof e.text.text - 1));
        Send(e);
    }
    const std::string& field() { return manager->nameInputField->text(); }

    TestApp app;
    DummySdlWindow sdl;
    TurnajManager* manager = nullptr;
};

TEST_F(NickTypingInWindow, CzechLettersAreKeptAndBrokenBytesReplacedUpToTheLimit) {
    Click("MenuBar/BtnTurnaj");
    Click("Pages/Turnaj/NewTournamentConfirmation/BtnStart");
    Click("Pages/Turnaj/ChooseGameType/BtnBO5");
    Click("Pages/Turnaj/EnterPlayerName/NameInput");
    TypeBytes("Příliš žluťoučký");
    TypeBytes("\xC3");          // the first byte of a letter whose second never comes
    TypeBytes("\xFF\xFE\x80");  // bytes that begin no letter
    EXPECT_EQ(field(), "Příliš žluťoučký\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
    TypeBytes(std::string(31, '\x80'));  // letters that the limit counts only once replaced
    EXPECT_EQ(engine::Utf8Length(field()), kNickCharacterLimit);
    Click("Pages/Turnaj/EnterPlayerName/BtnConfirm");
    EXPECT_EQ(manager->State(), Konstanty::TurnajStates::ENTER_PLAYER_2_NAME);
    EXPECT_EQ(engine::Utf8Length(manager->Record().Nicks()[0]), kNickCharacterLimit);

    Click("Pages/Turnaj/EnterPlayerName/NameInput");
    TypeBytes("Řehoř");
    Click("Pages/Turnaj/EnterPlayerName/BtnConfirm");
    EXPECT_EQ(manager->Record().Nicks()[1], "Řehoř");
    EXPECT_EQ(manager->State(), Konstanty::TurnajStates::CHOOSE_FRACTIONS);
}

}  // namespace
