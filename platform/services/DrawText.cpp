/*
 * Measures or draws text in a rectangle under DT_ flags. The text is first cleaned of prefixes,
 * breaks and tabs as the flags ask, then split into paragraphs, each laid out by its own
 * QTextLayout. The line count and widest line follow from that, and either go back into the
 * rectangle for DT_CALCRECT or the lines are placed and painted. Both ways share one layout pass,
 * so a measured size matches what is drawn with the same flags, font and width.
 */
#include "platform/services/DrawText.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

#include <cmath>
#include <memory>
#include <vector>

namespace platform {

// The reported index counts in the stripped text: "Save && E&xit" gives "Save & Exit" and 8. With
// several marks the last one wins, and -1 means none.
QString StripPrefixes(const QString& text, int* underlined) {
    if (underlined)
        *underlined = -1;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch == u'&') {
            if (i + 1 >= text.size())
                break; // a closing "&" marks nothing and is not drawn
            ++i;
            if (text.at(i) != u'&' && underlined)
                *underlined = int(out.size());
        }
        out.append(text.at(i));
    }
    return out;
}

namespace {

struct Line {
    int start = 0; // in the stripped text
    int length = 0;
    qreal width = 0;
};

// Splits the text into paragraphs at line breaks (kept out of the text) and
// returns the start and length of each.
QList<QPair<int, int>> Paragraphs(const QString& s) {
    QList<QPair<int, int>> out;
    int start = 0;
    for (int i = 0; i < s.size(); ++i) {
        const QChar ch = s.at(i);
        if (ch == u'\r' || ch == u'\n') {
            out.append({start, i - start});
            // A carriage return with a line feed is one break: "a\r\nb" gives {0, 1} and {3, 1}.
            if (ch == u'\r' && i + 1 < s.size() && s.at(i + 1) == u'\n')
                ++i;
            start = i + 1;
        }
    }
    // Always adds the rest, even when empty, so an empty text is one paragraph and a closing break
    // adds an empty last one.
    out.append({start, int(s.size()) - start});
    return out;
}

} // namespace

int DrawText(QPainter& p, const QString& text, TextRect& r, unsigned format) {
    const QFont font = p.font();
    const QFontMetrics fm(font, p.device());
    const int lineHeight = fm.height();

    int underlined = -1;
    QString s = (format & DT_NOPREFIX) ? text : StripPrefixes(text, &underlined);
    if (format & DT_SINGLELINE) {
        // Line breaks do not break the line and show nothing.
        for (QChar& ch : s)
            if (ch == u'\r' || ch == u'\n')
                ch = QChar(0x200B);
    }
    // One character replaces one character here and above, so the underline index stays right.
    if (!(format & DT_EXPANDTABS)) {
        for (QChar& ch : s)
            if (ch == u'\t')
                ch = u' ';
    }

    QTextOption option;
    option.setWrapMode((format & DT_WORDBREAK) && !(format & DT_SINGLELINE) ? QTextOption::WordWrap
                                                                            : QTextOption::NoWrap);
    option.setTabStopDistance(8 * fm.averageCharWidth());
    option.setAlignment(Qt::AlignLeft);
    option.setTextDirection(Qt::LeftToRight); // never mirrored for right-to-left settings

    QList<QTextLayout::FormatRange> ranges;
    if (underlined >= 0) {
        QTextLayout::FormatRange range;
        range.start = underlined;
        range.length = 1;
        range.format.setFontUnderline(true);
        ranges.append(range);
    }

    const QList<QPair<int, int>> paragraphs =
        (format & DT_SINGLELINE) ? QList<QPair<int, int>>{{0, int(s.size())}} : Paragraphs(s);
    const int width = r.Width();

    // The layouts must outlive the measuring loop, because each QTextLine refers to its layout's
    // data.
    std::vector<std::unique_ptr<QTextLayout>> layouts;
    std::vector<std::vector<QTextLine>> lines;
    int lineCount = 0;
    qreal widest = 0;
    for (const auto& [start, length] : paragraphs) {
        auto layout = std::make_unique<QTextLayout>(s.mid(start, length), font, p.device());
        layout->setTextOption(option);
        QList<QTextLayout::FormatRange> own;
        for (const auto& range : ranges)
            if (range.start >= start && range.start < start + length) {
                // Format positions count from the paragraph's start: an underline at 8 in a
                // paragraph starting at 6 moves to 2.
                QTextLayout::FormatRange moved = range;
                moved.start -= start;
                own.append(moved);
            }
        layout->setFormats(own);
        layout->beginLayout();
        std::vector<QTextLine> paragraphLines;
        for (;;) {
            QTextLine line = layout->createLine();
            if (!line.isValid())
                break;
            // Wrapping needs a positive width, so an empty rectangle counts as one pixel wide.
            // Without wrapping the line gets a width that ordinary text does not reach.
            line.setLineWidth(option.wrapMode() != QTextOption::NoWrap ? qreal(qMax(width, 1)) : qreal(1 << 24));
            paragraphLines.push_back(line);
        }
        layout->endLayout();
        for (const QTextLine& line : paragraphLines)
            widest = qMax(widest, qreal(qRound(line.horizontalAdvance())));
        // A paragraph without lines still takes one row, matching the row it skips when drawing.
        lineCount += int(qMax<size_t>(paragraphLines.size(), 1));
        lines.push_back(std::move(paragraphLines));
        layouts.push_back(std::move(layout));
    }
    const int height = lineCount * lineHeight;

    // Only the right and bottom edges change and nothing is painted. With DT_WORDBREAK the
    // incoming width still decides where lines wrap.
    if (format & DT_CALCRECT) {
        r.Right = r.Left + int(std::ceil(widest));
        r.Bottom = r.Top + height;
        return height;
    }

    int y = r.Top;
    if ((format & DT_SINGLELINE) && (format & DT_VCENTER))
        y = r.Top + (r.Height() - lineHeight) / 2;

    p.save();
    // Intersecting keeps a clip the caller has set, and restore() brings that one back afterwards.
    p.setClipRect(QRect(r.Left, r.Top, qMax(r.Width(), 0), qMax(r.Height(), 0)), Qt::IntersectClip);
    // Counts rows across all paragraphs, since every layout is drawn from the same y.
    int row = 0;
    for (size_t k = 0; k < layouts.size(); ++k) {
        if (lines[k].empty()) {
            ++row;
            continue;
        }
        for (QTextLine& line : lines[k]) {
            const int w = qRound(line.horizontalAdvance());
            int x = r.Left;
            if (format & DT_RIGHT)
                x = r.Right - w;
            else if (format & DT_CENTER)
                x = r.Left + (width - w) / 2;
            // The x is already in the painter's coordinates, so the layout is drawn at 0 across
            // and only y is added.
            line.setPosition(QPointF(x, row * lineHeight));
            ++row;
        }
        layouts[k]->draw(&p, QPointF(0, y));
    }
    p.restore();
    return height;
}

} // namespace platform
