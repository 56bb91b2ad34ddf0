#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace shell {

// The entries of the translation file indexed once per load, so that a look-up costs a
// hash probe instead of a read of every line. It answers as reading the lines from the
// first does: per language column, the first line whose field for that column is not
// empty and whose compared field equals the text (trimmed, upper case) wins.
class TranslationIndex {
public:
    static constexpr int kColumns = 4;
    // Per column: compared text in upper case -> the answer of its first line.
    using Columns = std::array<QHash<QString, QString>, kColumns>;

    TranslationIndex() = default;
    explicit TranslationIndex(const QList<QStringList>& entries);

    // Spanish key -> the text of column `col`; shown text of column `col` -> its Spanish key.
    // Nothing when no line matches. `probe` is the text trimmed and in upper case.
    std::optional<QString> toLanguage(const QString& probe, int col) const;
    std::optional<QString> toSpanish(const QString& probe, int col) const;

    bool isEmpty() const { return m_lines == 0; }

private:
    qsizetype m_lines = 0;
    Columns m_forward;
    Columns m_reverse;
};

// The same answer found by reading the entries one by one from the first: the reference
// the index is held against.
std::optional<QString> scanTranslation(const QList<QStringList>& entries, const QString& probe,
                                       int col, bool toSpanish);

} // namespace shell
