#include "entries/GridCellDelegate.h"

#include "entries/CellKeys.h"
#include "entries/EntryTables.h"
#include "entries/GridCellInput.h"
#include "entries/SeedMark.h"
#include "platform/text/Casing.h"
#include "platform/text/EntryFormat.h"
#include "platform/ui/GridEditor.h"
#include "platform/ui/TypingLimit.h"
#include "shell/FormAten.h"

#include <QFocusEvent>
#include <QLineEdit>

namespace entries {
namespace {

CellRule bibCellRule()
{
    return {[](const QString& text, int, QChar key, bool) -> KeyOutcome { return bibKey(text, key); },
            [](const QString& text) {
                return acceptsBib(text)
                           ? shell::FilledText()
                           : shell::FilledText(QStringLiteral("El numero de competidor admite solo "
                                                              "digitos y hasta %1: %2"),
                                               {QString::number(kBibLength), text});
            }};
}

// The seed cell takes what the seed-mark box takes from typing, the event's no-mark text
// included (SeedMark.h).
CellRule seedCellRule(const std::function<QString()>& markTemplate,
                      const std::function<QString()>& eventName)
{
    CellRule rule = markCellRule(markTemplate, eventName);
    const auto refusal = [markTemplate, eventName](Points points) {
        return [markTemplate, eventName, points](const QString& text) {
            return seedMarkRefusal(text, markTemplate(), eventName ? eventName() : QString(),
                                   SeedSource::Box, points)
                .value_or(shell::FilledText());
        };
    };
    rule.refusal = refusal(Points::Typed);
    rule.laidRefusal = refusal(Points::Laid);
    return rule;
}

// A team code typed into its cell: as long as the entry's code box takes it, in capitals.
CellRule teamCodeCellRule(int code)
{
    return {{}, {}, entryBoxLimit(teamCodeColumns()[code]), true};
}

} // namespace

CellRule markCellRule(std::function<QString()> markTemplate, std::function<QString()> eventName)
{
    const auto event = [eventName] { return eventName ? eventName() : QString(); };
    const auto refusal = [markTemplate, event](Points points) {
        return [markTemplate, event, points](const QString& text) {
            return typedMarkRefusal(text, markTemplate(), event(), points)
                .value_or(shell::FilledText());
        };
    };
    return {[markTemplate, event](const QString& text, int cursor, QChar key, bool pointTyped) {
                return markKey(text, cursor, key, markTemplate(), event(), pointTyped);
            },
            refusal(Points::Typed),
            0,
            false,
            [event](const QString& text) { return storedTypedMark(text, event()); },
            refusal(Points::Laid)};
}

GridCellDelegate::GridCellDelegate(std::function<std::optional<GridRoles>()> roles,
                                   std::function<QString()> markTemplate,
                                   std::function<QString()> eventName, QObject* parent)
    : GridCellDelegate(
          [roles = std::move(roles), bib = bibCellRule(),
           seed = seedCellRule(markTemplate, eventName),
           mark = markCellRule(markTemplate, eventName)](int column) -> std::optional<CellRule> {
              const std::optional<GridRoles> r = roles();
              if (r && column == r->bib)
                  return bib;
              if (r && column == r->declaredMark)
                  return seed;
              if (r && column == r->mark)
                  return mark;
              for (int code = 0; r && code < 4; ++code)
                  if (column == r->teamCodes[static_cast<size_t>(code)])
                      return teamCodeCellRule(code);
              return std::nullopt;
          },
          parent)
{
}

GridCellDelegate::GridCellDelegate(CellRules rules, QObject* parent)
    : QStyledItemDelegate(parent), m_rules(std::move(rules))
{
}

QWidget* GridCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    QWidget* widget = QStyledItemDelegate::createEditor(parent, option, index);
    auto* editor = qobject_cast<QLineEdit*>(widget);
    if (!editor)
        return widget;
    m_editor = editor;
    if (const std::optional<CellRule> rule = m_rules(index.column())) {
        if (rule->key)
            installCellKeys(editor, rule->key);
        if (rule->typingLimit > 0)
            platform::limitTyping(editor, rule->typingLimit);
    }
    return editor;
}

QString GridCellDelegate::typedText(const QLineEdit& editor, const QModelIndex& index) const
{
    const std::optional<CellRule> rule = m_rules(index.column());
    return rule && rule->upperCase ? platform::upperCased(editor.text()) : editor.text();
}

shell::FilledText GridCellDelegate::refusal(const QModelIndex& index, const QString& text,
                                            Points points) const
{
    const std::optional<CellRule> rule = m_rules(index.column());
    const auto judged = !rule                                             ? nullptr
                        : points == Points::Laid && rule->laidRefusal ? &rule->laidRefusal
                                                                       : &rule->refusal;
    shell::FilledText why = judged && *judged ? (*judged)(text) : shell::FilledText();
    if (why.isEmpty() && m_check)
        why = m_check(index, text);
    return why;
}

bool GridCellDelegate::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && object == m_editor) {
        // The focus goes to a menu bar or into one of its menus: the cell stays open,
        // unjudged, whatever it holds. Judging it here would run its notice inside the
        // menu's own event handling, which goes on with a menu the notice has closed.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::MenuBarFocusReason || reason == Qt::PopupFocusReason)
            return false;
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

void GridCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                    const QModelIndex& index) const
{
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    if (m_checking)
        return;
    // An untouched cell is left alone, even when what it holds breaks today's rules.
    if (line->text() == index.data(Qt::EditRole).toString())
        return;
    const QString text = typedText(*line, index);
    const Points points = pointsOf(*line);
    const shell::FilledText why = refusal(index, text, points);
    if (why.isEmpty()) {
        const std::optional<CellRule> rule = m_rules(index.column());
        model->setData(index, rule && rule->stored ? rule->stored(text) : text, Qt::EditRole);
        return;
    }
    // The notice takes the focus from the editor, which would commit it once more. A click
    // on another control that committed the cell goes on once the notice is closed.
    m_checking = true;
    QWidget* grid = line->parentWidget() ? line->parentWidget()->parentWidget() : nullptr;
    platform::runModalDuringPress(grid, [&why] { shell::notice(why); });
    m_checking = false;
    if (m_refused)
        m_refused(index, text, points);
}

void GridCellDelegate::commitOpenEditor()
{
    // A closed editor is hidden until it is deleted; its text is no longer the cell's.
    QLineEdit* editor = m_editor;
    m_editor.clear();
    if (editor && !editor->isHidden()) {
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

} // namespace entries
