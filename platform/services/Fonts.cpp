#include "platform/services/Fonts.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace platform {

namespace {

struct FaceMapping {
    const char* face;   // as the form names it
    const char* family; // drawn with
    bool heavy;         // heavy by design: drawn at the heaviest weight
};

// Every face the form names, and what it is drawn with here.
//  - Arial, Times New Roman, Courier New: the Liberation faces have the same
//    metrics, so text takes exactly the room it was laid out for.
//  - Georgia: a serif with a large x-height, a little wider than Times;
//    DejaVu Serif Condensed has both (DejaVu Serif itself runs about 20 %
//    wider than Times and would crowd the lists).
//  - Trebuchet MS: a humanist sans about as wide as Arial; DejaVu Sans
//    Condensed is humanist and measures the same as Liberation Sans.
//  - Arial Black: a wide, heavy sans; DejaVu Sans Bold is both (about 24 %
//    wider than Arial, as Arial Black is) and is the heaviest face here.
//  - MS Sans Serif: the dialog face, drawn at 11 pixels; Liberation Sans has
//    the metrics of Arial, the face that replaced it.
const FaceMapping kFaces[] = {
    {"Arial", "Liberation Sans", false},
    {"Times New Roman", "Liberation Serif", false},
    {"Courier New", "Liberation Mono", false},
    {"Georgia", "DejaVu Serif Condensed", false},
    {"Trebuchet MS", "DejaVu Sans Condensed", false},
    {"Arial Black", "DejaVu Sans", true},
    {"MS Sans Serif", "Liberation Sans", false},
};

const FaceMapping* FindFace(const QString& face) {
    for (const FaceMapping& m : kFaces)
        if (face.compare(QLatin1String(m.face), Qt::CaseInsensitive) == 0)
            return &m;
    return nullptr;
}

bool IsHeavyFace(const QFont& font) {
    const FaceMapping* m = FindFace(font.family());
    return m && m->heavy;
}

// Gives widgets whose own font is a heavy face the weight that face has by
// design, when they are first polished and whenever their font changes.
class HeavyFaceFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type t = event->type();
        if ((t == QEvent::Polish || t == QEvent::FontChange) && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (!busy_ && w->testAttribute(Qt::WA_SetFont)) {
                const QFont f = w->font();
                if (IsHeavyFace(f) && f.weight() != QFont::Black) {
                    // Setting the font sends FontChange again; a control that
                    // answered it by changing its font must not start a loop.
                    busy_ = true;
                    w->setFont(DrawnFont(f));
                    busy_ = false;
                }
            }
        }
        return false;
    }

private:
    bool busy_ = false;
};

} // namespace

void InstallFontSubstitutes() {
    for (const FaceMapping& m : kFaces)
        QFont::insertSubstitution(QLatin1String(m.face), QLatin1String(m.family));
    static QPointer<HeavyFaceFilter> filter;
    if (!filter && qApp) {
        filter = new HeavyFaceFilter(qApp);
        qApp->installEventFilter(filter);
    }
}

QString SubstituteFamily(const QString& face) {
    const FaceMapping* m = FindFace(face);
    return m ? QString::fromLatin1(m->family) : face;
}

QFont DrawnFont(const QFont& font) {
    QFont drawn = font;
    if (IsHeavyFace(font))
        drawn.setWeight(QFont::Black);
    return drawn;
}

QFont WithChosenFamily(QFont font, const QString& family) {
    if (family == font.family())
        return font; // still the form's own face
    font.setFamily(family);
    font.setStyleStrategy(QFont::PreferDefault);
    return font;
}

} // namespace platform
