#include "credentials/CardPage.h"

#include "athletes/AthletePhotos.h"
#include "platform/report/LayoutFile.h"
#include "platform/report/Processor.h"
#include "shell/Translation.h"

namespace credentials {
namespace {

using platform::report::DrawItem;
using platform::report::DrawKind;
using platform::report::Layout;
using platform::report::PlacedBand;

const QColor kGrey(0x80, 0x80, 0x80);
const QColor kDarkRed(0x80, 0x00, 0x00);
const QString kLineEnd = QStringLiteral("\r\n");

QString label(const char* spanish)
{
    return shell::Rut_Traducir_Texto(QString::fromUtf8(spanish)) + u' ';
}

// One card laid out by the engine from the card layout, its items relative to the card.
PlacedBand layOutCard(Layout layout, const std::optional<CardAthlete>& athlete,
                      const CardLook& look)
{
    platform::report::Section& card = layout.sections.front();
    const QColor titles = look.blackAndWhite ? QColor(Qt::black) : kGrey;
    for (platform::report::LayoutItem& item : card.items) {
        item.visible = athlete.has_value();
        if (item.name == QLatin1String("Nom") || item.name == QLatin1String("Tit") ||
            item.name == QLatin1String("Sis"))
            item.color = titles;
    }
    if (athlete) {
        const CardContent content = cardContent(*athlete);
        card.item(u"Nom")->caption = content.name;
        card.item(u"Tit")->caption = content.key;
        card.item(u"Text")->caption = content.lines;
        card.item(u"Sis")->caption = look.systemTitle;
        card.item(u"img")->picture = look.logo;
        card.item(u"img")->visible = !look.logo.isNull();
        platform::report::LayoutItem& photo = *card.item(u"Imagen");
        if (!content.photoFile.isEmpty())
            photo.picture = look.photos
                                ? look.photos->photo(content.photoFile)
                                : athletes::readPhotoWithin(content.photoFile, kPhotoPixels);
        photo.visible = !photo.picture.isNull();
    }
    platform::report::DataRow root;
    root.children().emplace_back();
    platform::report::PageRecord laid = platform::report::layOut(layout, root);
    return laid.pages.front().bands.front();
}

} // namespace

QImage CardPhotos::photo(const QString& file)
{
    const auto found = m_kept.find(file);
    if (found != m_kept.end()) {
        found->used = ++m_clock;
        return found->picture;
    }
    const QImage picture = athletes::readPhotoWithin(file, kPhotoPixels);
    ++m_reads;
    m_kept.insert(file, {picture, ++m_clock});
    m_bytes += picture.sizeInBytes();
    // Over the budget, the photos shown longest ago go first; the one just read stays.
    while (m_bytes > m_budget && m_kept.size() > 1) {
        auto oldest = m_kept.begin();
        for (auto it = m_kept.begin(); it != m_kept.end(); ++it)
            if (it->used < oldest->used)
                oldest = it;
        m_bytes -= oldest->picture.sizeInBytes();
        m_kept.erase(oldest);
    }
    return picture;
}

void CardPhotos::clear()
{
    m_kept.clear();
    m_bytes = 0;
}

CardContent cardContent(const CardAthlete& a)
{
    CardContent c;
    c.name = a.nombre.toUpper();
    c.key = a.id_atl.toUpper();
    c.lines = label("Año:") + a.anio + kLineEnd + label("Clave:") + a.id_atl + kLineEnd +
              label("Club:") + a.club + QStringLiteral(" Aso:") + a.asociacion + kLineEnd +
              label("Fed.Prov:") + a.federacionpro + QStringLiteral(" Fed.Nac: ") +
              a.federacionnac + kLineEnd + label("Pais:") + a.pais + kLineEnd;
    if (!athletes::isNoPhoto(a.foto))
        c.photoFile = athletes::existingPhotoFile(a.foto);
    return c;
}

std::optional<platform::report::PageRecord>
cardPage(const CardAthletes& athletes, const CardLook& look, QPointF origin, QString* error)
{
    const Layout* layout = platform::report::storedLayout(kCardLayout, error);
    if (!layout || layout->sections.empty())
        return std::nullopt;
    platform::report::PageRecord record;
    record.title = shell::Rut_Traducir_Texto(layout->caption);
    record.page = layout->page;
    platform::report::Page& page = record.pages.emplace_back();

    // The dark-red rule across the top of the card area.
    PlacedBand rule;
    rule.section = QStringLiteral("Separador");
    rule.top = origin.y();
    rule.height = 30;
    DrawItem line;
    line.kind = DrawKind::Rect;
    line.name = QStringLiteral("Separador");
    line.rect = QRectF(origin, QSizeF(kPageArea.width(), 30));
    line.fill = kDarkRed;
    rule.items.push_back(line);
    page.bands.push_back(rule);

    for (int i = 0; i < int(kCardPlaces.size()); ++i) {
        const std::optional<CardAthlete> athlete =
            i < int(athletes.size()) ? std::optional(athletes[i]) : std::nullopt;
        PlacedBand card = layOutCard(*layout, athlete, look);
        const QPointF at = origin + QPointF(kCardPlaces[i]);
        for (DrawItem& item : card.items)
            item.rect.translate(at.x(), at.y() - card.top);
        card.top = at.y();
        page.bands.push_back(std::move(card));
    }
    return record;
}

} // namespace credentials
