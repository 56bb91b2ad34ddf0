#include "catalogue/ResultsEventCombo.h"

#include "shell/TwinLists.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace catalogue {
namespace {

void selectFirst(QComboBox& list)
{
    if (list.count() > 0)
        list.setCurrentIndex(0);
}

} // namespace

void Rut_Car_Pru_Res(QComboBox& List_pru, QComboBox& List_Pru_Trad, const ResultsListInput& input,
                     QWidget* List_Crono, QWidget* Cronol)
{
    const QStringList names = resultsEventNames(input);
    if (List_Crono)
        List_Crono->setVisible(true);
    if (Cronol)
        Cronol->setVisible(true);
    {
        const QSignalBlocker holdList(List_pru);
        const QSignalBlocker holdTwin(List_Pru_Trad);
        List_pru.clear();
        List_Pru_Trad.clear();
        for (const QString& name : names) {
            List_pru.addItem(name);
            shell::Rut_Trad_Pru(List_Pru_Trad, name);
        }
        // Adding the first item selects it silently; start from no selection so that
        // the closing selection reaches the window's handlers.
        List_pru.setCurrentIndex(-1);
        List_Pru_Trad.setCurrentIndex(-1);
    }
    selectFirst(List_pru);
    selectFirst(List_Pru_Trad);
}

} // namespace catalogue
