#include "shell/InputFilters.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>
#include <QWidget>

namespace shell {
namespace {

int accept(int key, QStringView set, bool space = false)
{
    if (key == 8 || key == 9 || (space && key == 32))
        return key;
    if (key > 0 && key <= 0xFFFF && set.contains(QChar(static_cast<char16_t>(key))))
        return key;
    return 0;
}

class KeyFilterObject : public QObject {
public:
    KeyFilterObject(QObject* parent, KeyFilter filter) : QObject(parent), m_filter(filter) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        // Control keys and shortcuts are never filtered.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!typesCharacter(*key))
            return false;
        return m_filter(key->text()[0].unicode()) == 0;
    }

private:
    KeyFilter m_filter;
};

} // namespace

bool typesCharacter(const QKeyEvent& key)
{
    const QString text = key.text();
    return text.size() == 1 && text[0].unicode() >= 32 && text[0].unicode() != 127 &&
           !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

int Entrada_Numerica(int key)
{
    return accept(key, u"0123456789");
}

int Entrada_Fecha(int key)
{
    return accept(key, u"0123456789/");
}

int Entrada_Marca(int key)
{
    return accept(key, u"+-0123456789.");
}

namespace {

constexpr char16_t kTextCharacters[] =
    u"{}[]#|\\¿?¡!çºª@.,:-_()qwertyuiopasdfghjklñzxcvbnmQWERTYUIOPASDFGHJKLÑZXCVBNMáéíóúÁÉÍÓÚ";

} // namespace

int Entrada_Texto(int key)
{
    return accept(key, kTextCharacters, true);
}

int Entrada_Nombre(int key)
{
    // The apostrophe of "O'Brien", typed straight or curly.
    if (key == u'\'' || key == 0x2019)
        return key;
    return Entrada_Texto(key);
}

void installKeyFilter(QWidget* box, KeyFilter filter)
{
    box->installEventFilter(new KeyFilterObject(box, filter));
}

bool typeIntoDateBox(QLineEdit* box, const QKeyEvent& key)
{
    // Shortcuts (Ctrl+A, Ctrl+V...), Backspace and Delete work as in any box.
    if (!typesCharacter(key))
        return false;
    const QChar c = key.text().at(0);
    if (Entrada_Fecha(c.unicode()) == 0)
        return true;
    const auto length = box->text().size();
    if (c.isDigit() && !box->hasSelectedText() && box->cursorPosition() == length &&
        (length == 2 || length == 5))
        box->insert(QStringLiteral("/"));
    return false;
}

} // namespace shell
