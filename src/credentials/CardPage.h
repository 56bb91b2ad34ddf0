#pragma once

#include "credentials/CardAthletes.h"
#include "platform/report/PageRecord.h"

#include <QHash>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QString>
#include <array>
#include <optional>

namespace credentials {

// A credential card is the layout ":/credentials/layouts/Credencial.json" (one card, its
// controls in twips from the card's corner); a page sets six of them out in two columns,
// as the credentials window shows them and the printer prints them, at their true size.

inline const QString kCardLayout = QStringLiteral(":/credentials/layouts/Credencial.json");

// The area the six cards take (the window's card area), in twips.
inline constexpr QSize kPageArea(9795, 8340);
// Where each card's frame stands in that area: the first two fill the left column, the
// next two the right one, the last two the bottom row.
inline constexpr std::array<QPoint, 6> kCardPlaces{
    {{75, 135}, {75, 2880}, {4920, 135}, {4920, 2880}, {75, 5625}, {4920, 5610}}};

// What a card prints of its athlete. The data lines each end with CR LF; their labels are
// translated when the card is made, " Aso:" and " Fed.Nac: " are not.
struct CardContent {
    QString name;      // nombre in capitals
    QString key;       // id_atl in capitals
    QString lines;     // year, key, club and association, federations, country
    QString photoFile; // the photo's file inside the photo folder; empty: no photo
    friend bool operator==(const CardContent&, const CardContent&) = default;
};
CardContent cardContent(const CardAthlete& athlete);

// The photos of the cards of one list, each read at the size its box prints at the first
// time its card is laid out and kept while the list is open: turning pages, changing the
// colours and printing read no photo again, and the cards never shown cost nothing. A
// list of thousands paged through to its end keeps the photos shown last, up to its budget
// (kBudgetBytes); a photo that cannot be read is not tried again either.
class CardPhotos {
public:
    static constexpr qint64 kBudgetBytes = 256LL * 1024 * 1024;
    explicit CardPhotos(qint64 budgetBytes = kBudgetBytes) : m_budget(budgetBytes) {}

    // The photo of `file` (the photo folder's full path), at most kPhotoPixels.
    QImage photo(const QString& file);
    // How many photo files were read since the store was made.
    int reads() const { return m_reads; }
    // A new list: nothing is kept.
    void clear();

private:
    struct Kept {
        QImage picture;
        quint64 used = 0;
    };
    QHash<QString, Kept> m_kept;
    qint64 m_budget;
    qint64 m_bytes = 0;
    quint64 m_clock = 0;
    int m_reads = 0;
};

// A photo is kept at most at the size its box prints at 600 dots to the inch.
inline constexpr QSize kPhotoPixels(656, 475);

// What every card shares.
struct CardLook {
    QString systemTitle;          // translated
    QImage logo;                  // a null picture: no logo
    bool blackAndWhite = false;   // "Blanco y negro": name, key and title black, not grey
    CardPhotos* photos = nullptr; // the list's photos; none: read for this page alone
};

// The page of up to six athletes, card 0 first; the cards without an athlete are hidden
// (their items kept, marked hidden). A photo that cannot be read is left out. The card area
// starts at `origin` of the sheet: a landscape A4, as the cards are printed. Nothing, with
// the reason, when the card layout cannot be read.
std::optional<platform::report::PageRecord> cardPage(const CardAthletes& athletes,
                                                     const CardLook& look, QPointF origin = {},
                                                     QString* error = nullptr);

// Where the card area is printed on the sheet.
inline constexpr QPointF kPrintOrigin(720, 720);

} // namespace credentials
