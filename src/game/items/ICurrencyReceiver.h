#pragma once

namespace Content::Scripts::Cafe::Items {

// Turns wallet resources into visible items, once per completed timer cycle.
class ICurrencyReceiver {
public:
    virtual ~ICurrencyReceiver() = default;
    virtual void ConvertCurrencyToResource() = 0;
};

}  // namespace Content::Scripts::Cafe::Items
