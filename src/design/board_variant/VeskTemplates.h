#pragma once

#include "board_variant/VeskManager.h"
#include "design/cards/CardValues.h"  // the rows of cards step by its numberColumn at least
#include "engine/Object.h"

// The kinds of effect object, each with a template of its own; the three weathers all carry FRFORA.
enum class VeskEffectKind { Frost, Fog, Rain, Lezak, Rozbresk, DablovaPecka, Hrom, Yrden, KrvavyMesic };

// A card object: strength and markers at both ends, look 0 for player 1's rows and look 1 for player 2's.
// Only the card's own image catches the pointer, so a lifted card never hides the areas below it.
engine::Template VeskCardTemplate();
// An effect object: colour, rule and short name; a tap takes it off its row.
engine::Template VeskEffectTemplate(VeskEffectKind kind);
VeskManager::toDrop VeskEffectType(VeskEffectKind kind);
