#include "athletes/RelayComposition.h"

namespace athletes {

void RelayComposition::start(int size)
{
    reset();
    m_size = size >= 1 && size <= kMaxSize ? size : 0;
    m_position = m_size > 0 ? 1 : 0;
}

void RelayComposition::reset()
{
    m_size = 0;
    m_position = 0;
    m_keys.fill(QString());
    m_names.fill(QString());
}

void RelayComposition::choosePosition(int position)
{
    if (m_size > 0)
        m_position = position;
}

bool RelayComposition::isFilled(int position) const
{
    return position >= 1 && position <= kMaxSize && !m_keys[position - 1].isEmpty();
}

bool RelayComposition::isComplete() const
{
    if (m_size == 0)
        return false;
    for (int p = 1; p <= m_size; ++p)
        if (!isFilled(p))
            return false;
    return true;
}

RelayComposition::Pick RelayComposition::take(const QString& key, const QString& name)
{
    const int p = m_position;
    if (m_size == 0 || p < 1 || p > m_size || key.isEmpty())
        return Pick::Ignored;
    for (int other = 1; other <= m_size; ++other)
        if (other != p && m_keys[other - 1] == key)
            return Pick::Repeat;
    m_keys[p - 1] = key;
    m_names[p - 1] = name;
    if (isComplete()) {
        m_position = m_size + 1;
        return Pick::Completed;
    }
    // On at the next empty position after this one, round to the first.
    for (int step = 1; step < m_size; ++step) {
        const int next = (p - 1 + step) % m_size + 1;
        if (!isFilled(next)) {
            m_position = next;
            break;
        }
    }
    return Pick::Taken;
}

QString RelayComposition::namesText() const
{
    QString text;
    for (int p = 0; p < m_size; ++p)
        text += u'/' + m_names[p];
    return text;
}

QString positionCaption(int position, bool filled)
{
    return QStringLiteral("Atl.%1").arg(position) + (filled ? QStringLiteral("*") : QString());
}

} // namespace athletes
