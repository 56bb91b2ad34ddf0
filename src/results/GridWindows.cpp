/*
 * Common steps for the small windows opened over the results grid. Opening one first saves what is
 * pending in the grid, then loads the window's data, then shows it, so the load reads the rows
 * with the last edit in them. Once something was written beside the grid, a reload brings it into
 * view. A refused save and a failed reload are told here, so callers need not repeat them.
 */
#include "results/GridWindows.h"

#include "entries/EventTypes.h"
#include "platform/db/DataControl.h"
#include "platform/seams/Seams.h"
#include "platform/ui/GridEditor.h"
#include "platform/ui/NamedAction.h"
#include "results/FormRes.h"
#include "shell/EnterAsTab.h"
#include "shell/FormAten.h"
#include "shell/Help.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QMenuBar>
#include <QTableView>

namespace results {

void sayUnreadSequence(const QString& error)
{
    if (error.isEmpty())
        shell::notice(QString::fromUtf8("No se pudo leer la secuencia del atleta: no está "
                                        "inscripto en la serie"));
    else
        shell::noticeFilled(QStringLiteral("No se pudo leer la secuencia del atleta: %1"), {error});
}

void setUpWindow(QDialog& window, const char* name, const QString& caption)
{
    window.setObjectName(QString::fromLatin1(name));
    window.setWindowTitle(caption);
    // Clears just these two hints and keeps the other flags. Qt hides a visible widget when its
    // flags change, so this belongs before the window is shown.
    window.setWindowFlags(window.windowFlags() & ~Qt::WindowContextHelpButtonHint &
                          ~Qt::WindowMaximizeButtonHint);
    shell::installEnterAsTab(&window);
}

bool execOverGrid(FormRes& results, QDialog& window, const std::function<bool()>& load)
{
    // The order matters: `load` does not run when the save is refused. A false from `load` is not
    // told here.
    if (!saveGridEdits(results) || !load())
        return false;
    // How the dialog was closed is not passed on; true means only that it was shown.
    platform::seams::execModal(window);
    return true;
}

bool saveGridEdits(FormRes& results)
{
    // Must come before the isEditing test: the text still in the open editor would otherwise be
    // missed.
    platform::commitOpenEditor(results.Tabla);
    platform::Recordset& rows = results.Datos->recordset();
    // With no edit pending there is nothing to save, which counts as success.
    if (!rows.isEditing() || rows.Update())
        return true;
    shell::noticeFilled(QStringLiteral("No se pudo guardar la fila del atleta: %1"),
                        {rows.lastError()});
    return false;
}

std::optional<EntryRowKey> currentEntryRow(FormRes& results)
{
    const platform::Recordset& rows = results.Datos->recordset();
    if (!rows.isOpen() || rows.currentRow() < 0)
        return std::nullopt;
    // The event key is the row's own, not the chosen heat's: a road-race category shows rows
    // stored under other keys.
    return EntryRowKey{rows.value(u"id_pru").toString(), rows.value(u"id_atl").toString(),
                       rows.value(u"id_tor").toString()};
}

bool showsSubEvent(const FormRes& results)
{
    return entries::isCombinedSubEvent(results.List_pru->currentText());
}

QAction* addHelpMenu(QDialog& window, QMenuBar*& bar, const QString& topic)
{
    // The window owns the bar as its Qt parent; `bar` only hands the caller a pointer to it.
    bar = new QMenuBar(&window);
    QAction* help = platform::addNamedAction(bar, "CmdAyu", QStringLiteral("[Ayuda]"));
    QObject::connect(help, &QAction::triggered, &window, [topic] { shell::openHelp(topic); });
    return help;
}

void reloadGrid(FormRes& results)
{
    if (!results.Rut_CmdReLo())
        shell::noticeFilled(QStringLiteral("No se pudo cargar la prueba: %1"),
                            {results.lastError()});
}

} // namespace results
