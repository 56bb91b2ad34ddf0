#pragma once

namespace platform {

// While an object of this class lives, the keyboard and the mouse reach no window that
// was open when it was made: clicks, keys and shortcuts are dropped, not kept for later,
// so no command can start during a pause or a sequence that must run to its end.
// Painting, timers and other events go on, and a window that opens meanwhile (a question
// asked in the middle of a sequence) takes input as usual. Blocks nest.
class UserInputBlock {
public:
    UserInputBlock();
    ~UserInputBlock();
    UserInputBlock(const UserInputBlock&) = delete;
    UserInputBlock& operator=(const UserInputBlock&) = delete;

    // True while at least one block is in force.
    static bool active();

private:
    bool m_counted = false;
};

} // namespace platform
