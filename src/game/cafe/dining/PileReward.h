#pragma once

namespace Content::Scripts::Cafe::Currency {
class GridCurrencyStorage;
}

namespace Content::Scripts::Cafe::Area {

// Puts `amount` money on a pile as banknotes: one per VisualsAmountModifier units (at least one),
// each an equal share, the last one carrying what does not divide evenly, so no money is lost
// (25 with a modifier of 10: 12 and 13). Every banknote saves the pile through its OnAmountChanged.
void PayOntoPile(Currency::GridCurrencyStorage& pile, int amount);

// The number of banknotes `amount` makes on a pile with this modifier.
int BanknoteCount(int amount, int visualsModifier);

}  // namespace Content::Scripts::Cafe::Area
