/*
 * Splits a payment into near-equal banknotes; an amount of zero or less adds nothing.
 */
#include "game/cafe/dining/PileReward.h"

#include "game/items/GridCurrencyStorage.h"

namespace Content::Scripts::Cafe::Area {

int BanknoteCount(int amount, int visualsModifier) {
    const int n = visualsModifier > 0 ? amount / visualsModifier : 0;
    return n < 2 ? 1 : n;
}

void PayOntoPile(Currency::GridCurrencyStorage& pile, int amount) {
    if (amount <= 0) return;
    const int n = BanknoteCount(amount, pile.VisualsModifier());
    // Comes before the money, so the saves fired by Add already hold the new banknote count.
    pile.AddStoredVisuals(n);
    const int share = amount / n;
    for (int i = 0; i < n - 1; ++i) pile.Add(share);
    pile.Add(amount - share * (n - 1));
}

}  // namespace Content::Scripts::Cafe::Area
