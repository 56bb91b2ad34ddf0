#pragma once

#include "entries/CellKeys.h"
#include "entries/EntriesGridLayout.h"
#include "entries/GridCellInput.h"
#include "shell/Translation.h"

#include <QPointer>
#include <QStyledItemDelegate>
#include <functional>

class QLineEdit;

namespace entries {

// The typing of one kind of cell: the rule for each key, and for a text handed over
// whole the refusal to tell (empty: accepted).
struct CellRule {
    PointKeyRule key; // nothing: every key passes
    std::function<shell::FilledText(const QString& text)> refusal;
    // The most characters typed or pasted (0: no bound), as platform::limitTyping counts
    // and cuts them.
    int typingLimit = 0;
    // The text goes into the row in capitals (a team code), as a code box keeps it.
    bool upperCase = false;
    // What goes into the row of a text taken (nothing: the text): a mark's closing point
    // is left out ("10." is stored "10").
    std::function<QString(const QString& text)> stored = {};
    // The refusal of a text whose every point the typing laid as its keys came
    // (entries::pointsOf), which may refuse more ("84.53.2" from keys 8 4 5 3 2 in a
    // 3000 m); nothing: `refusal`.
    std::function<shell::FilledText(const QString& text)> laidRefusal = {};
};
// The rule of a grid column, nothing for a column typed freely.
using CellRules = std::function<std::optional<CellRule>(int column)>;

// The mark cells' rule under the template `markTemplate` gives at the time of typing, for
// the marks of the event `eventName` gives (nothing: any event).
CellRule markCellRule(std::function<QString()> markTemplate,
                      std::function<QString()> eventName = {});

// The editor of a grid's cells. Cells with a rule take only what it allows, key by key;
// a text handed over whole is checked the same way when the cell is committed, and
// refused with a notice, the cell keeping its value.
class GridCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // The entries grid: `roles` gives the current event type's editable columns (nothing:
    // no rules); `markTemplate` the text of the mark box, the template of the mark cells;
    // `eventName` the event whose marks they are. The team-code cells (a relay team's, the
    // only ones the layout lets be typed) take what the entry's code boxes take.
    GridCellDelegate(std::function<std::optional<GridRoles>()> roles,
                     std::function<QString()> markTemplate, std::function<QString()> eventName,
                     QObject* parent = nullptr);
    explicit GridCellDelegate(CellRules rules, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

    // Hands the open cell editor's text to the grid's row and closes the editor.
    void commitOpenEditor();

    // A check of a text the typing rules let through against the rest of the grid (a bib
    // another athlete carries): the refusal to tell, empty when accepted. A refused text
    // is told and the cell keeps its value, as for the typing rules.
    using CommitCheck =
        std::function<shell::FilledText(const QModelIndex& index, const QString& text)>;
    void setCommitCheck(CommitCheck check) { m_check = std::move(check); }

    // Told of a text typed into the cell at `index` that was refused, once its notice
    // has been closed, with how its points came (pointsOf), which holding it keeps.
    using Refused =
        std::function<void(const QModelIndex& index, const QString& text, Points points)>;
    void setOnRefused(Refused refused) { m_refused = std::move(refused); }

protected:
    // A menu bar or a menu taking the focus (Alt, F10, an arrow in a menu opened by either
    // or by the mouse) does not commit the open cell: it stays open, unjudged, and the
    // command chosen there judges it; Escape out of the menus gives the cell back as it was.
    // Any other control taking the focus commits it.
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    // The text `editor` would put into the cell at `index` (as the rule stores its case)
    // and, when it is refused, why.
    QString typedText(const QLineEdit& editor, const QModelIndex& index) const;
    shell::FilledText refusal(const QModelIndex& index, const QString& text,
                              Points points) const;

    CellRules m_rules;
    CommitCheck m_check;
    Refused m_refused;
    mutable QPointer<QLineEdit> m_editor;
    mutable bool m_checking = false;
};

} // namespace entries
