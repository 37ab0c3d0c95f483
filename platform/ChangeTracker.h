#pragma once

namespace platform {

// Remembers whether anything visible changed since the window was last drawn,
// so that the front redraws only when it must.
class ChangeTracker {
public:
    void markChanged() { changed_ = true; }
    bool changed() const { return changed_; }
    void clear() { changed_ = false; }

private:
    bool changed_ = true;
};

} // namespace platform
