#pragma once

#include "history/AnnualRanking.h"
#include "history/RankingChart.h"
#include "history/RankingChartPage.h"

#include <QDialog>
#include <QStringList>

class QAction;
class QChartView;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace platform {
class BoxesBesideMenus;
class DataControl;
class RecordsetModel;
} // namespace platform

namespace history {

// "Gráficos Estadisticos": the best annual marks of one event, from a chosen year on, as a
// grid and as a chart. Every choice in a list, every edit of the rows box and leaving the
// first-year box with a year typed builds the ranking again.
class FormGra : public QDialog {
    Q_OBJECT
public:
    // `athleteKey`: the athletes window's athlete, whom the marathon ranks.
    explicit FormGra(QString athleteKey, QWidget* parent = nullptr);

    QComboBox *Tip_Pru = nullptr, *list_sex = nullptr, *List_pru = nullptr, *List_Crono = nullptr,
              *List_lug = nullptr;
    QLabel* Cronol = nullptr;
    QLineEdit *TxtMar = nullptr, *Inicio = nullptr;
    QPushButton* CmdBusLug = nullptr;
    QChartView* Graficos = nullptr;
    QTableView* Tabla = nullptr;
    platform::DataControl* Datos = nullptr;
    QAction *CmdGen = nullptr, *CdImp = nullptr, *CmdAyu = nullptr;

    // The value of the chart's kind (the menus' values; bars at first).
    int chartType() const { return m_chartType; }
    const std::vector<ChartPoint>& points() const { return m_points; }
    ChartUnit unit() const { return m_unit; }
    PlaceFilter placeFilter() const { return m_place; }

    // Builds and runs the ranking; false when it could not be read (told).
    bool Rut_Gen_Gra();
    void Tip_Pru_Click();          // a type chosen: its events, then the ranking
    void setChartType(int value);  // a menu of "Tipo de Gráfico.."
    void sortByColumn(int column); // a header click
    void CdImp_Click();            // "Imprimir": the heading below, the chart, its rows
    // What the printed page says it shows, in the window's words: the window's caption, then
    // each filter's label and value (type, event, sex, timing when shown, first year, place,
    // rows).
    QStringList printedHeading() const;
    // What the printed page says besides the chart: the heading, the marathon's athlete,
    // and the ranking's rows under the chart, numbered as its points.
    ChartPage printedPage() const;

private:
    void buildMenus();
    void Rut_Traducir();
    void fillChart();
    void drawChart();

    QString m_athleteKey;
    int m_chartType = 1;
    int m_typeIndex = 0;
    PlaceFilter m_place;
    std::vector<ChartPoint> m_points;
    std::vector<RankingRow> m_rows; // the points' rows, for the printed page
    bool m_marathon = false;
    ChartUnit m_unit = ChartUnit::Seconds;
    QString m_event, m_eventType; // of the ranking the points show
    platform::RecordsetModel* m_model = nullptr;
    QList<QLabel*> m_labels;
    // The first-year box, read when left with a year typed in it, and by a command chosen
    // from the menu bar.
    platform::BoxesBesideMenus* m_judgedBoxes = nullptr;
    bool m_yearTyped = false; // a year typed that no ranking has been read with yet
};

// Opened from the athletes window: its athlete is the marathon's.
void openRankingsChart(const QString& athleteKey, QWidget* parent);

} // namespace history
