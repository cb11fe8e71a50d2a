#pragma once

#include <array>
#include <cstdint>

#include "engine/Math.h"

// An RGBA colour with 8-bit channels, as the palette keeps them.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(Color32, Color32) = default;
    // Each channel divided by 255, as labels and images take it.
    engine::Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

// The values that several parts of the app share: enumerations, the palette and the variant card record.
class Konstanty {
  public:
    enum class Player_enum { PLAYER_1 = 0, PLAYER_2 = 1 };
    enum class Frakce { NONE = 0, MO = 1, NG = 2, SK = 3, SO = 4, ST = 5, ZA = 6 };
    enum class RowEffect {
        NONE = 0,
        FRFORA = 1,
        MAHAKAMSKY_LEZAK = 2,
        ROZBRESK = 3,
        DABLOVA_PECKA = 4,
        HROM = 5,
        YRDEN = 6,
        KRVAVY_MESIC = 7
    };
    enum class ObjectToDrop { NONE = 0, NEW_CARD = 1, LAST_CARD = 2, EXISTING_CARD = 3, EFFECT = 4 };
    enum class GameState {
        COIN_FLIP = 0,
        TIMER_1 = 1,
        FIRST_ROUND = 2,
        TIMER_2 = 3,
        SECOND_ROUND = 4,
        TIMER_3 = 5,
        THIRD_ROUND = 6,
        DATA_SENT = 7
    };
    enum class Winner { PLAYER_1 = 0, PLAYER_2 = 1, DRAW = 2, NOT_DECIDED = 3 };
    enum class TurnajStates {
        NEW_TOURNAMENT_CONFIRMATION = 0,
        CHOOSE_GAME_TYPE = 1,
        ENTER_PLAYER_1_NAME = 2,
        ENTER_PLAYER_2_NAME = 3,
        CHOOSE_FRACTIONS = 4,
        PLAYER_1_IS_BANNING = 5,
        PLAYER_2_IS_BANNING = 6,
        CHOOSE_FRACTION_FOR_GAME_PLAYER_1 = 7,
        CHOOSE_FRACTION_FOR_GAME_PLAYER_2 = 8,
        FRACTION_SELECTION_SUMMARY = 9,
        CREATE_DECKS = 10,
        GAME = 11
    };
    enum class GameType { NONE = 0, BO3 = 1, BO5 = 2 };

    // The palette; it never changes.
    static constexpr Color32 WHITE{255, 255, 255, 255};
    static constexpr Color32 BLACK{0, 0, 0, 255};
    static constexpr Color32 GOLD{233, 165, 21, 255};
    static constexpr Color32 SELECTED_GREEN{48, 221, 32, 255};
    static constexpr Color32 RED{192, 32, 32, 255};
    static constexpr Color32 GRAY{81, 81, 81, 255};
    static constexpr Color32 DARD_GREEN{121, 135, 119, 255};
    static constexpr Color32 GREEN{162, 178, 159, 255};
    static constexpr Color32 LIGHT_GREEN{189, 210, 182, 255};
    static constexpr Color32 BEIGE{248, 237, 227, 255};
    static constexpr Color32 BLUE_UI{0, 13, 255, 255};
    static constexpr Color32 RED_UI{237, 41, 57, 255};
    // Indexed by NastaveniManager::Colors: the text colour that suits a background.
    static constexpr std::array<Color32, 2> textColors{BLACK, WHITE};
    // The version label of a test build (an ordinary build writes it in BLACK).
    static constexpr Color32 TEST_BUILD_RED{255, 0, 0, 255};
    static constexpr Color32 PLACEHOLDER_DEFAULT{50, 50, 50, 128};
    static constexpr Color32 PLACEHOLDER_RED{255, 0, 0, 255};
    static constexpr Color32 FRACTION_MO{176, 44, 44, 255};
    static constexpr Color32 FRACTION_NG{0, 0, 0, 255};
    static constexpr Color32 FRACTION_SO{70, 19, 91, 255};
    static constexpr Color32 FRACTION_ST{35, 120, 50, 255};
    static constexpr Color32 FRACTION_SK{41, 54, 212, 255};
    static constexpr Color32 FRACTION_ZA{135, 123, 37, 255};

    // Our own colours beside the palette, for controls with white captions: DARD_GREEN and SELECTED_GREEN
    // carry white text at 3.8:1 and 1.8:1 only, these at 5.8:1 (a plain control) and 5.5:1 (a confirmation).
    static constexpr Color32 CONTROL_GREEN{92, 106, 90, 255};
    static constexpr Color32 CONFIRM_GREEN{35, 120, 50, 255};

    // The menu bar and each button of a sub-menu are this tall (reference units): the design builds them so,
    // and the menu fits its sub-menus onto the bar with them.
    static constexpr float MENU_BAR_HEIGHT = 150;
    static constexpr float MENU_BUTTON_HEIGHT = 150;

    // One variant card: base strength, current strength, boost and seven flags. Copied by value.
    class CardVesk {
      public:
        CardVesk() = default;
        CardVesk(int zakladniSila, int sila, int zesileni, bool stit, bool pevnePouto, bool pivo,
                 bool povzbuzeni, bool imunita, bool demotivace, bool quen)
            : zakladniSila(zakladniSila),
              sila(sila),
              zesileni(zesileni),
              stit(stit),
              pevnePouto(pevnePouto),
              pivo(pivo),
              povzbuzeni(povzbuzeni),
              imunita(imunita),
              demotivace(demotivace),
              quen(quen) {}
        CardVesk(const CardVesk&) = default;
        CardVesk& operator=(const CardVesk&) = default;

        void SetValues(const CardVesk& card) { *this = card; }
        // Equal in everything but the current strength, which is not part of a card's identity.
        bool CompareValues(const CardVesk& c) const {
            return zakladniSila == c.zakladniSila && zesileni == c.zesileni && stit == c.stit &&
                   pevnePouto == c.pevnePouto && pivo == c.pivo && povzbuzeni == c.povzbuzeni &&
                   imunita == c.imunita && demotivace == c.demotivace && quen == c.quen;
        }

        std::int32_t ZakladniSila() const { return zakladniSila; }
        void SetZakladniSila(std::int32_t v) { zakladniSila = v; }
        std::int32_t Sila() const { return sila; }
        void SetSila(std::int32_t v) { sila = v; }
        std::int32_t Zesileni() const { return zesileni; }
        void SetZesileni(std::int32_t v) { zesileni = v; }
        bool Stit() const { return stit; }
        void SetStit(bool v) { stit = v; }
        bool PevnePouto() const { return pevnePouto; }
        void SetPevnePouto(bool v) { pevnePouto = v; }
        bool Pivo() const { return pivo; }
        void SetPivo(bool v) { pivo = v; }
        bool Povzbuzeni() const { return povzbuzeni; }
        void SetPovzbuzeni(bool v) { povzbuzeni = v; }
        bool Imunita() const { return imunita; }
        void SetImunita(bool v) { imunita = v; }
        bool Demotivace() const { return demotivace; }
        void SetDemotivace(bool v) { demotivace = v; }
        bool Quen() const { return quen; }
        void SetQuen(bool v) { quen = v; }

      private:
        std::int32_t zakladniSila = 0;
        std::int32_t sila = 0;
        std::int32_t zesileni = 0;
        bool stit = false;
        bool pevnePouto = false;
        bool pivo = false;
        bool povzbuzeni = false;
        bool imunita = false;
        bool demotivace = false;
        bool quen = false;
    };
};
