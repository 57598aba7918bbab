#include "platform/packs/TLMDFontComboBox.h"

#include "platform/services/SystemColors.h"

#include <QApplication>
#include <QFontDatabase>
#include <QListView>
#include <QPainter>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <algorithm>

namespace {

// The size of the face's preview, in points.
constexpr int PreviewPointSize = 17;
const QString PreviewText = QStringLiteral("Example");

// Draws an entry as its family name followed by "Example" in that face.
// Every row has the same height, so the list is laid out without measuring
// each face.
class FontPreviewDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString family = opt.text;
        opt.text.clear();
        const QWidget* w = opt.widget;
        QStyle* style = w ? w->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, w);

        const bool selected = opt.state & QStyle::State_Selected;
        painter->save();
        painter->setPen(opt.palette.color(QPalette::Normal, selected ? QPalette::HighlightedText : QPalette::Text));
        const QRect r = opt.rect.adjusted(4, 0, -4, 0);
        const int nameWidth = r.width() / 2;
        // Any family's name and preview: a character the face lacks comes
        // from another face.
        QFont name = opt.font;
        name.setStyleStrategy(QFont::PreferDefault);
        painter->setFont(name);
        painter->drawText(QRect(r.left(), r.top(), nameWidth - 4, r.height()),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          opt.fontMetrics.elidedText(family, Qt::ElideRight, nameWidth - 4));
        QFont face(family);
        face.setPointSize(PreviewPointSize);
        face.setStyleStrategy(QFont::PreferDefault);
        painter->setFont(face);
        painter->drawText(QRect(r.left() + nameWidth, r.top(), r.width() - nameWidth, r.height()),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, PreviewText);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        QFont preview = option.font;
        preview.setPointSize(PreviewPointSize);
        const int h = std::max(QFontMetrics(preview).height(), option.fontMetrics.height()) + 4;
        return QSize(option.rect.width() > 0 ? option.rect.width() : 200, h);
    }
};

bool IsGenericAlias(const QString& family) {
    // The font configuration's generic names stand for other faces.
    return family == QLatin1String("Sans Serif") || family == QLatin1String("Serif") ||
           family == QLatin1String("Monospace");
}

} // namespace

TLMDFontComboBox::TLMDFontComboBox(QWidget* parent) : QComboBox(parent) {
    QStringList families;
    for (const QString& family : QFontDatabase::families()) {
        if (QFontDatabase::isPrivateFamily(family) || IsGenericAlias(family))
            continue;
        if (!QFontDatabase::isSmoothlyScalable(family) || QFontDatabase::isBitmapScalable(family))
            continue;
        families.append(family);
    }
    std::sort(families.begin(), families.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    families.erase(std::unique(families.begin(), families.end()), families.end());

    auto* list = new QListView(this);
    list->setUniformItemSizes(true);
    setView(list);
    setMaxVisibleItems(12);
    addItems(families);
    setCurrentIndex(-1);

    // activated comes only with the user's choice (mouse, keys, wheel).
    connect(this, &QComboBox::activated, this, [this] { emit OnChange(); });
    SetColor(color_);
}

void TLMDFontComboBox::SetColor(TColor c) {
    color_ = c;
    QPalette p = palette();
    const QColor rgb = platform::ColorToRGB(c);
    p.setColor(QPalette::Base, rgb);
    p.setColor(QPalette::Button, rgb);
    setPalette(p);
}

void TLMDFontComboBox::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    p.drawComplexControl(QStyle::CC_ComboBox, opt);
    // Everything inside the outline up to the arrow button.
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
    const QRect inside = rect().adjusted(1, 1, -1, -1);
    p.fillRect(QRect(QPoint(inside.left(), inside.top()), QPoint(field.right(), inside.bottom())),
               platform::ColorToRGB(color_));
    p.drawControl(QStyle::CE_ComboBoxLabel, opt);
}

// The previews' delegate is set when the list first opens: measuring the
// preview face loads it, a font match the start of the program need not pay.
void TLMDFontComboBox::showPopup() {
    if (!dynamic_cast<FontPreviewDelegate*>(itemDelegate()))
        setItemDelegate(new FontPreviewDelegate(this));
    QComboBox::showPopup();
}

QString TLMDFontComboBox::SelectedFontName() const { return currentIndex() < 0 ? QString() : currentText(); }
