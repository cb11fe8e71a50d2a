// One full recount of the variant board with the view refresh of every card and the labels (the live-score
// post is measured with the client). Headless, on the real page built from the real templates.
//
// per_card is the time of one recount divided by the cards on the board: it stays flat as the board grows
// when the recount is linear in a row's length. The view benchmarks refresh every card's view alone, once
// with nothing to change (what most cards of a recount see) and once with every strength changed.
#include <benchmark/benchmark.h>

#include <vector>

#include "VeskBenchBoard.h"

namespace {

void SetCardCounters(benchmark::State& state, int cards) {
    state.counters["cards"] = cards;
    state.counters["per_card"] = benchmark::Counter(
        cards, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void Recount(benchmark::State& state, VeskBenchBoard::RowLengths rowLengths) {
    VeskBenchBoard board(rowLengths, false);
    for (auto _ : state) {
        board.score->recountBoard();
        benchmark::DoNotOptimize(board.score->player1.sum);
    }
    int cards = 0;
    for (int n : rowLengths) cards += n;
    SetCardCounters(state, cards);
}

// The cards dealt over the six rows.
void BM_VeskRecount(benchmark::State& state) {
    Recount(state, VeskBenchBoard::Spread(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_VeskRecount)->Arg(48)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Every card in one row, player 1's first (frost on it).
void BM_VeskRecountOneRow(benchmark::State& state) {
    Recount(state, VeskBenchBoard::RowLengths{static_cast<int>(state.range(0)), 0, 0, 0, 0, 0});
}
BENCHMARK(BM_VeskRecountOneRow)->Arg(48)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Each recount follows a change that moves most strengths: the first card of every row turns its
// encouragement on, then off again. `changed` counts the cards whose strength the toggle moves.
void BM_VeskRecountMostCardsChange(benchmark::State& state) {
    const int cards = static_cast<int>(state.range(0));
    VeskBenchBoard board(VeskBenchBoard::Spread(cards), false);
    std::vector<CardControllerVesk*> all, firsts;
    for (auto& row : board.manager->rows) {
        for (auto& card : row->children()) all.push_back(card->GetComponent<CardControllerVesk>());
        if (row->childCount()) firsts.push_back(row->child(0)->GetComponent<CardControllerVesk>());
    }
    auto toggle = [&firsts] {
        for (CardControllerVesk* c : firsts) c->SetPlus(!c->Plus());
    };
    board.score->recountBoard();
    std::vector<int> before;
    for (CardControllerVesk* c : all) before.push_back(c->Power());
    toggle();
    board.score->recountBoard();
    int changed = 0;
    for (size_t i = 0; i < all.size(); ++i) changed += all[i]->Power() != before[i];

    for (auto _ : state) {
        toggle();
        board.score->recountBoard();
        benchmark::DoNotOptimize(board.score->player1.sum);
    }
    SetCardCounters(state, cards);
    state.counters["changed"] = changed;
}
BENCHMARK(BM_VeskRecountMostCardsChange)->Arg(48)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

void RefreshViews(benchmark::State& state, bool changeEveryStrength) {
    VeskBenchBoard board(VeskBenchBoard::Spread(48), false);
    board.score->recountBoard();
    std::vector<CardControllerVesk*> cards;
    for (auto& row : board.manager->rows)
        for (auto& card : row->children()) cards.push_back(card->GetComponent<CardControllerVesk>());
    int flip = 1;
    for (auto _ : state) {
        if (changeEveryStrength) {  // 48 plain stores, next to nothing beside the refresh
            for (CardControllerVesk* c : cards) c->SetPower(c->Power() + flip);
            flip = -flip;
        }
        for (CardControllerVesk* c : cards) c->UpdateCard();
    }
    SetCardCounters(state, static_cast<int>(cards.size()));
}

void BM_VeskCardViewsUnchanged(benchmark::State& state) {
    RefreshViews(state, false);
}
BENCHMARK(BM_VeskCardViewsUnchanged)->Unit(benchmark::kMicrosecond);

void BM_VeskCardViewsAllChanged(benchmark::State& state) {
    RefreshViews(state, true);
}
BENCHMARK(BM_VeskCardViewsAllChanged)->Unit(benchmark::kMicrosecond);

}  // namespace
