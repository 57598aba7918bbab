#include "platform/services/Fonts.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QPointer>
#include <QWidget>
#include <qpa/qplatformfontdatabase.h>

#include <fontconfig/fontconfig.h>

#include <algorithm>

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

// Whether the font database holds a family of this name itself (listed as
// "Family [Foundry]" when several foundries make it).
bool HoldsFamily(const QStringList& families, const QString& name) {
    return std::any_of(families.begin(), families.end(), [&](const QString& f) {
        return f.compare(name, Qt::CaseInsensitive) == 0 ||
               (f.startsWith(name, Qt::CaseInsensitive) && f.mid(name.size()).startsWith(QLatin1String(" [")));
    });
}

// Whether any installed font goes by this family name, as its own or as
// another of its names (the font configuration's list, filtered by name).
bool AnyFontNamed(const char* family) {
    FcPattern* pattern =
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, reinterpret_cast<const FcChar8*>(family), nullptr);
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* fonts = pattern && objects ? FcFontList(nullptr, pattern, objects) : nullptr;
    // Unknown when the list cannot be made: taken as installed.
    const bool any = !fonts || fonts->nfont > 0;
    if (fonts)
        FcFontSetDestroy(fonts);
    if (objects)
        FcObjectSetDestroy(objects);
    if (pattern)
        FcPatternDestroy(pattern);
    return any;
}

// A face of the form that no installed font goes by becomes another name of
// its substitute in the font database, when the substitute is installed. Qt
// looks a font up by its family's name first, and a name it does not know
// makes it ask the font configuration for a list of fallback faces (a sort
// of every installed face) before it tries the substitutes: once for each
// face and style, about half a millisecond each at start-up. The face drawn
// in the end is the substitute either way. A system that has the face
// draws with it as before.
void NameMissingFacesBySubstitute() {
    const QStringList families = QFontDatabase::families();
    for (const FaceMapping& m : kFaces) {
        const QString family = QLatin1String(m.family);
        if (HoldsFamily(families, family) && !AnyFontNamed(m.face))
            QPlatformFontDatabase::registerAliasToFontFamily(family, QLatin1String(m.face));
    }
}

} // namespace

void InstallFontSubstitutes() {
    for (const FaceMapping& m : kFaces)
        QFont::insertSubstitution(QLatin1String(m.face), QLatin1String(m.family));
    static bool named = false;
    if (!named && qApp) {
        named = true;
        NameMissingFacesBySubstitute();
    }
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
