#pragma once

#include "credentials/CardPage.h"
#include "credentials/CredentialPaging.h"

#include <QDialog>
#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace athletes {
class FormAtle;
}

namespace credentials {

// Draws a page of cards at the screen's size of a twip.
class CardsView : public QWidget {
public:
    explicit CardsView(QWidget* parent = nullptr);
    void setPage(platform::report::PageRecord page);
    const platform::report::PageRecord& page() const { return m_page; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    platform::report::PageRecord m_page;
};

// "Credenciales Atléticas": the athletes of a list on credential cards, six to a page, paged
// forward from the first, shown in colour or black and white and printed a page at a time.
// The opener hands over the list; the window's own search replaces it with the athletes of
// a name or of a club, association or federation.
class FormCre : public QDialog {
    Q_OBJECT
public:
    // Reads the list: at load, after a search and at "<< Primero |". Nothing, with the
    // reason, when it cannot be read.
    using AthleteSource = std::function<std::optional<CardAthletes>(QString* error)>;

    // `athletesWindow`: the list is the athletes window's, shown at once, with no search.
    FormCre(AthleteSource source, bool athletesWindow, QWidget* parent = nullptr);

    QAction *cmdanterior = nullptr, *cmdsiguiente = nullptr, *cmdimp = nullptr, *cmdAyu = nullptr;
    CardsView* Tarjetas = nullptr; // the six cards, Cua(0..5) and their controls
    QGroupBox* Botones = nullptr;  // its title is the count line
    QLabel* Label0 = nullptr;      // "Filtrar Por", over the place list
    QLabel* LabelNom = nullptr;    // "[Apellido Y/O Nombre ", over the name box
    QPushButton* CmdBusLug = nullptr;
    QComboBox* List_lug = nullptr;
    QLineEdit* TxtNom = nullptr;
    QPushButton* CmdBus = nullptr;
    QCheckBox* Neg = nullptr;

    const CredentialPaging& paging() const { return m_paging; }
    // The photos of the list's cards shown so far.
    const CardPhotos& photos() const { return m_photos; }

    void CmdBus_Click(); // the search
    void Rut_Sig();      // "| Siguiente >"
    void Rut_Ant();      // "<< Primero |"
    void cmdimp_Click(); // "Imprimir"

private:
    void load(bool athletesWindow);
    void Rut_Traducir();
    CardAthletes readList();
    void showPage();
    CardLook look();

    AthleteSource m_source;
    CredentialPaging m_paging;
    CardPhotos m_photos;
    QString m_systemTitle;
    QImage m_logo;
};

// The three openers: the main menu (an empty list to search in), the athletes window (its
// list as it stands) and the tournament window (every athlete of the current tournament).
void openFromMainMenu();
void openFromAthletesWindow(athletes::FormAtle& athletes);
void openFromTournament();

} // namespace credentials
