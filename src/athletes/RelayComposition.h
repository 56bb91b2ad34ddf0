#pragma once

#include <QString>
#include <array>

namespace athletes {

// The relay team being composed in the picker, one position per pick. A position takes
// an athlete who stands in no other filled position; the composition then goes on at the
// next empty position after it, and the team is complete once positions 1 to the team
// size are all filled. Position buttons may choose any position 1..size, also a filled
// one, whose athlete the next pick replaces.
class RelayComposition {
public:
    static constexpr int kMaxSize = 8;

    // A new composition of a team of `size` members (0 when the event gives none):
    // every key and name empty, position 1.
    void start(int size);
    // Nothing in progress: no team, keys and names emptied, position 0 (single picks).
    void reset();

    int size() const { return m_size; }
    // The position the next pick fills (1..size); size + 1 once the team is complete;
    // 0 when no team is composed.
    int position() const { return m_position; }
    void choosePosition(int position);

    enum class Pick {
        Taken,     // the position is filled, more to fill
        Completed, // the position is filled and so are all the others
        Repeat,    // the athlete stands in another filled position: nothing changed
        Ignored,   // no team size, or no position 1..size chosen: nothing changed
    };
    Pick take(const QString& key, const QString& name);

    bool isFilled(int position) const;
    bool isComplete() const;
    // Started, not complete: a pick has filled some position, or may.
    bool inProgress() const { return m_size > 0 && !isComplete(); }
    const std::array<QString, kMaxSize>& keys() const { return m_keys; }
    const std::array<QString, kMaxSize>& names() const { return m_names; }
    // "/" before each held name of positions 1..size, nothing after the last: /A/B/C/D;
    // an empty position leaves an empty segment.
    QString namesText() const;

private:
    int m_size = 0;
    int m_position = 0;
    std::array<QString, kMaxSize> m_keys{};
    std::array<QString, kMaxSize> m_names{};
};

// "Atl.k", with a star when position k is filled.
QString positionCaption(int position, bool filled);

} // namespace athletes
