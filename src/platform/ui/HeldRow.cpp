#include "platform/ui/HeldRow.h"

#include "platform/db/Recordset.h"
#include "platform/ui/GridEditor.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QTableView>

namespace platform {

// While a row is held, Escape pressed in the grid, in its open cell or on the grid itself,
// gives back the row's stored values before it goes on (an open cell then closes as Escape
// closes it, writing nothing).
class HeldRow::EscapeGivesBack : public QObject {
public:
    explicit EscapeGivesBack(HeldRow& row) : m_row(row) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress ||
            static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
            return false;
        if (within(m_row.m_grid, qobject_cast<const QWidget*>(watched)))
            m_row.giveBack();
        return false;
    }

private:
    HeldRow& m_row;
};

HeldRow::HeldRow() : m_escape(std::make_unique<EscapeGivesBack>(*this)) {}

HeldRow::~HeldRow()
{
    if (qApp)
        qApp->removeEventFilter(m_escape.get());
}

void HeldRow::attach(QTableView* grid, Recordset* rows)
{
    m_grid = grid;
    m_rows = rows;
    // A held row written after all, its edit dropped, or the rows read again: none is held.
    const auto released = [this, rows] {
        if (m_held && !rows->isEditing())
            release();
    };
    for (auto signal :
         {&Recordset::rowChanged, &Recordset::rowRemoved, &Recordset::positionChanged})
        QObject::connect(rows, signal, m_escape.get(), released);
    QObject::connect(rows, &Recordset::resetDone, m_escape.get(), released);
}

void HeldRow::hold()
{
    if (m_held || !m_rows || !m_rows->isEditing())
        return;
    m_held = true;
    qApp->installEventFilter(m_escape.get());
}

void HeldRow::release()
{
    m_held = false;
    qApp->removeEventFilter(m_escape.get());
}

void HeldRow::giveBack()
{
    // A new row stores nothing to give back: dropping it would lose what was typed, and
    // the grid with it (Escape, its cell gone, would close the window). Its cell closes as
    // Escape closes any cell, and the row waits for correction; closing the window asks.
    if (!m_held || m_rows->isAdding())
        return;
    m_rows->CancelUpdate();
    release();
}

} // namespace platform
