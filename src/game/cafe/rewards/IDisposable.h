#pragma once

namespace Content::Scripts {

// A service that lets go of what it holds on to when its scene ends. Dispose may run more than
// once; the calls after the first do nothing.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace Content::Scripts
