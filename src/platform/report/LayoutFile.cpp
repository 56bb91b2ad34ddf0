/*
 * Reads a page layout from JSON and checks it on the way. parseLayout() hands the root object to
 * layout(), which works down through section() and item(), passing along the inherited font and a
 * text of where it stands. The small readers call bad() on a wrong value, and the exception it
 * throws ends the whole parse, so no half-read layout gets out. loadPictures() fills in the images
 * afterwards, and storedLayout() joins both steps and keeps the result by file path.
 */
#include "platform/report/LayoutFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <map>
#include <memory>

namespace platform::report {
namespace {

// Lengths beyond this are no sheet's: they mark a damaged file.
constexpr double kLargest = 1000000;

// Reading fails by throwing this, caught once at the top.
struct BadLayout {
    QString why;
};

[[noreturn]] void bad(const QString& where, const QString& what)
{
    throw BadLayout{where.isEmpty() ? what : where + QStringLiteral(": ") + what};
}

// A missing key and an empty string both come back empty. With `required`, a missing key fails,
// since undefined is not a string, but an empty string still passes.
QString text(const QJsonObject& o, const char* key, const QString& where, bool required = false)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined() && !required)
        return {};
    if (!v.isString())
        bad(where, QStringLiteral("\"%1\" debe ser un texto").arg(QLatin1String(key)));
    return v.toString();
}

bool flag(const QJsonObject& o, const char* key, bool fallback, const QString& where)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined())
        return fallback;
    if (!v.isBool())
        bad(where, QStringLiteral("\"%1\" debe ser true o false").arg(QLatin1String(key)));
    return v.toBool();
}

// Taking the value and not the key lets array elements be checked too. A missing value is not a
// double, so it fails here; callers with an optional number test for undefined first.
double number(const QJsonValue& v, const QString& what, const QString& where)
{
    // The bound also keeps the later qRound() calls well inside an int.
    if (!v.isDouble() || std::abs(v.toDouble()) > kLargest)
        bad(where, QStringLiteral("%1 debe ser un número").arg(what));
    return v.toDouble();
}

int length(const QJsonObject& o, const char* key, const QString& where)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined())
        return 0;
    const double n = number(v, QStringLiteral("\"%1\"").arg(QLatin1String(key)), where);
    // The sign is tested before rounding, so -0.2 is refused and does not slip through as 0.
    if (n < 0)
        bad(where, QStringLiteral("\"%1\" no puede ser negativo").arg(QLatin1String(key)));
    return qRound(n);
}

// Matches the value exactly, letter case included, against the keys of the map; a missing key or
// an empty string gives the fallback.
template <typename T>
T choice(const QJsonObject& o, const char* key, const std::map<QString, T>& options, T fallback,
         const QString& where)
{
    const QString value = text(o, key, where);
    if (value.isEmpty())
        return fallback;
    const auto it = options.find(value);
    if (it == options.end())
        bad(where, QStringLiteral("\"%1\" no admite \"%2\"").arg(QLatin1String(key), value));
    return it->second;
}

QColor colour(const QJsonObject& o, const char* key, const QColor& fallback, const QString& where)
{
    const QString value = text(o, key, where);
    if (value.isEmpty())
        return fallback;
    const QColor c = QColor::fromString(value);
    // fromString() also accepts names such as "red"; asking for the # leaves only the hex forms.
    if (!c.isValid() || !value.startsWith(u'#'))
        bad(where, QStringLiteral("\"%1\" no es un color #rrggbb").arg(QLatin1String(key)));
    return c;
}

// A font object replaces the inherited one as a whole: family and size must be given, and bold or
// italic left out become false even when the fallback has them on.
FontStyle font(const QJsonObject& o, const FontStyle& fallback, const QString& where)
{
    const QJsonValue v = o.value(QLatin1String("font"));
    if (v.isUndefined())
        return fallback;
    if (!v.isObject())
        bad(where, QStringLiteral("\"font\" debe ser un objeto"));
    const QJsonObject f = v.toObject();
    FontStyle style;
    style.family = text(f, "family", where, true).trimmed();
    style.points =
        number(f.value(QLatin1String("size")), QStringLiteral("el tamaño de letra"), where);
    if (style.family.isEmpty() || style.points <= 0 || style.points > 400)
        bad(where, QStringLiteral("letra no válida"));
    style.bold = flag(f, "bold", false, where);
    style.italic = flag(f, "italic", false, where);
    return style;
}

QRect rect(const QJsonObject& o, ItemKind kind, const QString& where)
{
    const QJsonValue v = o.value(QLatin1String("rect"));
    // An undefined value is not an array, so a missing rect fails here too: every item needs one.
    if (!v.isArray() || v.toArray().size() != 4)
        bad(where, QStringLiteral("\"rect\" debe ser [izquierda, arriba, ancho, alto]"));
    const QJsonArray a = v.toArray();
    int n[4];
    for (int i = 0; i < 4; ++i)
        n[i] = qRound(number(a[i], QStringLiteral("\"rect\""), where));
    // Only a line may run up or to the left.
    if (kind != ItemKind::Line && (n[2] < 0 || n[3] < 0))
        bad(where, QStringLiteral("ancho y alto no pueden ser negativos"));
    return QRect(n[0], n[1], n[2], n[3]);
}

// Checks against the item's kind, font size and canGrow, so item() must have set those before
// calling it.
std::optional<TextFit> textFit(const QJsonObject& o, const LayoutItem& item, const QString& where)
{
    const QJsonValue v = o.value(QLatin1String("fit"));
    if (v.isUndefined())
        return std::nullopt;
    if (!v.isObject())
        bad(where, QStringLiteral("\"fit\" debe ser un objeto"));
    if (item.kind != ItemKind::Label && item.kind != ItemKind::Field)
        bad(where, QStringLiteral("\"fit\" es solo de los textos"));
    if (item.canGrow)
        bad(where, QStringLiteral("\"fit\" y \"grow\" no van juntos"));
    const QJsonObject f = v.toObject();
    TextFit fit;
    fit.smallest =
        number(f.value(QLatin1String("smallest")), QStringLiteral("\"smallest\""), where);
    // With a 9 point font, 6 and 9 pass while 0.5 and 9.5 fail. A font under 1 point leaves no
    // valid value.
    if (fit.smallest < 1 || fit.smallest > item.font.points)
        bad(where, QStringLiteral("\"smallest\" debe ir de 1 al tamaño de la letra"));
    const QJsonValue lines = f.value(QLatin1String("lines"));
    if (!lines.isUndefined()) {
        const double n = number(lines, QStringLiteral("\"lines\""), where);
        // 1 and 4 pass; 2.5 fails the floor test, 0 and 5 the range.
        if (n != std::floor(n) || n < 1 || n > 4)
            bad(where, QStringLiteral("\"lines\" debe ir de 1 a 4"));
        fit.lines = int(n);
    }
    return fit;
}

// A named entry of a list (a section, an item): its object, name and kind, and where it
// stands, for the messages.
template <typename Kind> struct Entry {
    // The order of these fields matters: entry() fills them by position, and its callers unpack
    // them by position.
    QJsonObject o;
    QString name;
    Kind kind;
    QString at;
};

template <typename Kind>
Entry<Kind> entry(const QJsonValue& v, const std::map<QString, Kind>& kinds, const QString& what,
                  const QString& where)
{
    if (!v.isObject())
        bad(where, QStringLiteral("cada %1 debe ser un objeto").arg(what));
    const QJsonObject o = v.toObject();
    const QString name = text(o, "name", where, true);
    // The place grows on the way down: an item "total" in a first section "head" is reported as
    // "sección 1 head, elemento 1 total".
    const QString at = where + QStringLiteral(" ") + name;
    // Tested before choice(), which would answer a missing key with its fallback, here the first
    // kind in key order.
    if (!o.contains(QLatin1String("kind")))
        bad(at, QStringLiteral("falta \"kind\""));
    return {o, name, choice(o, "kind", kinds, kinds.begin()->second, at), at};
}

LayoutItem item(const QJsonValue& v, const FontStyle& sectionFont, const QString& where)
{
    static const std::map<QString, ItemKind> kinds{{"label", ItemKind::Label},
                                                   {"field", ItemKind::Field},
                                                   {"picture", ItemKind::Picture},
                                                   {"line", ItemKind::Line},
                                                   {"box", ItemKind::Box}};
    static const std::map<QString, Qt::Alignment> aligns{
        {"left", Qt::AlignLeft}, {"center", Qt::AlignHCenter}, {"right", Qt::AlignRight}};
    const auto [o, name, kind, at] = entry(v, kinds, QStringLiteral("elemento"), where);
    LayoutItem item;
    item.name = name;
    item.kind = kind;
    item.rect = rect(o, item.kind, at);
    item.caption = text(o, "caption", at);
    item.field = text(o, "field", at);
    // text() lets the key be missing for the sake of the other kinds; a field without one would
    // have nothing to show.
    if (item.kind == ItemKind::Field && item.field.isEmpty())
        bad(at, QStringLiteral("un campo necesita \"field\""));
    item.align = choice(o, "align", aligns, Qt::Alignment(Qt::AlignLeft), at);
    item.font = font(o, sectionFont, at);
    item.color = colour(o, "color", Qt::black, at);
    item.fill = colour(o, "fill", QColor(), at);
    item.border = colour(o, "border", QColor(), at);
    item.canGrow = flag(o, "grow", false, at);
    item.fit = textFit(o, item, at);
    item.visible = flag(o, "visible", true, at);
    item.pictureFile = text(o, "picture", at);
    return item;
}

Section section(const QJsonValue& v, const FontStyle& layoutFont, const QString& where)
{
    static const std::map<QString, SectionKind> kinds{{"pageHeader", SectionKind::PageHeader},
                                                      {"groupHeader", SectionKind::GroupHeader},
                                                      {"detail", SectionKind::Detail},
                                                      {"groupFooter", SectionKind::GroupFooter},
                                                      {"pageFooter", SectionKind::PageFooter}};
    const auto [o, name, kind, at] = entry(v, kinds, QStringLiteral("sección"), where);
    Section s;
    s.name = name;
    s.kind = kind;
    s.height = length(o, "height", at);
    s.newPageBefore = flag(o, "newPageBefore", false, at);
    // Read before the items, which inherit it: an item's own font beats the section's, which beats
    // the layout's.
    const FontStyle sectionFont = font(o, layoutFont, at);
    const QJsonValue items = o.value(QLatin1String("items"));
    if (!items.isUndefined() && !items.isArray())
        bad(at, QStringLiteral("\"items\" debe ser una lista"));
    // A missing list turns into an empty array, so a section without items is allowed.
    const QJsonArray list = items.toArray();
    for (qsizetype i = 0; i < list.size(); ++i)
        s.items.push_back(
            item(list[i], sectionFont, at + QStringLiteral(", elemento %1").arg(i + 1)));
    return s;
}

PageSetup page(const QJsonObject& o)
{
    const QString where = QStringLiteral("page");
    PageSetup setup;
    const QJsonValue v = o.value(QLatin1String("page"));
    // With no page object the defaults stand: A4 portrait with margins of 720 twips, half an inch.
    if (v.isUndefined())
        return setup;
    if (!v.isObject())
        bad(where, QStringLiteral("debe ser un objeto"));
    const QJsonObject p = v.toObject();
    static const std::map<QString, QPageSize::PageSizeId> sizes{{"A4", QPageSize::A4},
                                                                {"A3", QPageSize::A3},
                                                                {"Letter", QPageSize::Letter},
                                                                {"Legal", QPageSize::Legal}};
    static const std::map<QString, QPageLayout::Orientation> orientations{
        {"portrait", QPageLayout::Portrait}, {"landscape", QPageLayout::Landscape}};
    setup.size = choice(p, "size", sizes, QPageSize::A4, where);
    setup.orientation = choice(p, "orientation", orientations, QPageLayout::Portrait, where);
    const QJsonValue m = p.value(QLatin1String("margins"));
    if (!m.isUndefined()) {
        if (!m.isArray() || m.toArray().size() != 4)
            bad(where, QStringLiteral("\"margins\" debe ser [izquierda, arriba, derecha, abajo]"));
        double n[4];
        for (int i = 0; i < 4; ++i) {
            n[i] = number(m.toArray()[i], QStringLiteral("\"margins\""), where);
            if (n[i] < 0)
                bad(where, QStringLiteral("los márgenes no pueden ser negativos"));
        }
        setup.margins = QMarginsF(n[0], n[1], n[2], n[3]);
    }
    // Comes last, since it needs the size, the orientation and the margins. A4 portrait is 11906
    // twips wide, so side margins of 5953 each use up the full width and are refused; one twip
    // less on either side passes.
    const QSize sheet = setup.pageTwips();
    if (setup.margins.left() + setup.margins.right() >= sheet.width() ||
        setup.margins.top() + setup.margins.bottom() >= sheet.height())
        bad(where, QStringLiteral("los márgenes no dejan lugar en la hoja"));
    return setup;
}

Layout layout(const QJsonObject& o)
{
    Layout l;
    // The name comes first because it opens the messages of several reads below.
    l.name = text(o, "name", QString(), true);
    l.caption = text(o, "caption", l.name);
    l.width = length(o, "width", l.name);
    l.font = font(o, FontStyle(), l.name);
    l.page = page(o);
    const QJsonValue sections = o.value(QLatin1String("sections"));
    // Unlike a section's items, this list must be present, though it may be empty.
    if (!sections.isArray())
        bad(l.name, QStringLiteral("falta la lista \"sections\""));
    const QJsonArray list = sections.toArray();
    for (qsizetype i = 0; i < list.size(); ++i)
        l.sections.push_back(section(list[i], l.font, QStringLiteral("sección %1").arg(i + 1)));
    return l;
}

// Returns false so that a bool caller can fail in one statement; a null `error` drops the message.
bool fail(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

} // namespace

std::optional<Layout> parseLayout(const QByteArray& bytes, QString* error)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
        fail(error, QStringLiteral("el diseño no es un objeto JSON válido: %1")
                        .arg(parseError.errorString()));
        return std::nullopt;
    }
    try {
        return layout(doc.object());
    } catch (const BadLayout& e) {
        fail(error, e.why);
        return std::nullopt;
    }
}

// Stops at the first picture that fails, with those before it already loaded; storedLayout()
// throws the layout away in that case.
bool loadPictures(Layout& layout, const QString& folder, QString* error)
{
    for (Section& s : layout.sections) {
        for (LayoutItem& item : s.items) {
            if (item.pictureFile.isEmpty())
                continue;
            const QString name = item.pictureFile;
            // A picture must be named as a file of the folder itself: "logo.png" passes, while
            // "img/logo.png" differs from its fileName() and ".." begins with a dot.
            if (QFileInfo(name).fileName() != name || name.startsWith(u'.'))
                return fail(error, QStringLiteral("%1: la imagen \"%2\" no es un nombre de archivo")
                                       .arg(item.name, name));
            QImageReader reader(QDir(folder).filePath(name));
            item.picture = reader.read();
            if (item.picture.isNull())
                return fail(error, QStringLiteral("%1: no se puede leer la imagen \"%2\": %3")
                                       .arg(item.name, name, reader.errorString()));
        }
    }
    return true;
}

const Layout* storedLayout(const QString& filePath, QString* error)
{
    // Entries are never removed or replaced, so a pointer handed out stays valid until the program
    // ends, and a file changed on disk is not read again. The key is the path as given: two
    // spellings of one file make two entries.
    static std::map<QString, std::unique_ptr<const Layout>> stored;
    if (const auto it = stored.find(filePath); it != stored.end())
        return it->second.get();
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(error,
             QStringLiteral("No se puede leer el diseño %1: %2").arg(filePath, file.errorString()));
        return nullptr;
    }
    QString why;
    std::optional<Layout> layout = parseLayout(file.readAll(), &why);
    // The order matters: pictures are loaded only into a layout that parsed, from the layout
    // file's own folder, and `why` holds the message of whichever step failed.
    if (!layout || !loadPictures(*layout, QFileInfo(filePath).path(), &why)) {
        // A failure is not stored, so the next call tries the file again.
        fail(error, QStringLiteral("El diseño %1 no es válido: %2").arg(filePath, why));
        return nullptr;
    }
    auto kept = std::make_unique<const Layout>(std::move(*layout));
    // Taken before the move below, which leaves `kept` empty.
    const Layout* result = kept.get();
    stored.emplace(filePath, std::move(kept));
    return result;
}

} // namespace platform::report
