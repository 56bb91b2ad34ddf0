#include "shell/TranslationIndex.h"

namespace shell {

TranslationIndex::TranslationIndex(const QList<QStringList>& entries) : m_lines(entries.size())
{
    for (int col = 0; col < kColumns; ++col) {
        m_forward[col].reserve(entries.size());
        m_reverse[col].reserve(entries.size());
    }
    for (const QStringList& fields : entries) {
        for (int col = 0; col < kColumns && col < fields.size(); ++col) {
            const QString& text = fields[col];
            if (text.isEmpty())
                continue;
            // The first line with a text for the column wins: later lines never replace it.
            const QString key = fields[0].toUpper();
            if (!m_forward[col].contains(key))
                m_forward[col].insert(key, text);
            const QString shown = text.toUpper();
            if (!m_reverse[col].contains(shown))
                m_reverse[col].insert(shown, fields[0]);
        }
    }
}

namespace {

std::optional<QString> answer(const TranslationIndex::Columns& maps, const QString& probe, int col)
{
    if (col < 0 || col >= TranslationIndex::kColumns)
        return std::nullopt;
    const auto it = maps[col].constFind(probe);
    if (it == maps[col].cend())
        return std::nullopt;
    return *it;
}

} // namespace

std::optional<QString> TranslationIndex::toLanguage(const QString& probe, int col) const
{
    return answer(m_forward, probe, col);
}

std::optional<QString> TranslationIndex::toSpanish(const QString& probe, int col) const
{
    return answer(m_reverse, probe, col);
}

std::optional<QString> scanTranslation(const QList<QStringList>& entries, const QString& probe,
                                       int col, bool toSpanish)
{
    // Fields after the fourth belong to no language.
    if (col < 0 || col >= TranslationIndex::kColumns)
        return std::nullopt;
    for (const QStringList& fields : entries) {
        if (fields.size() <= col)
            continue;
        const QString& compared = toSpanish ? fields[col] : fields[0];
        if (compared.toUpper() == probe && !fields[col].isEmpty())
            return toSpanish ? fields[0] : fields[col];
    }
    return std::nullopt;
}

} // namespace shell
