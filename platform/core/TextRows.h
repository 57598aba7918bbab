#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include "platform/core/CodePage.h"

#include <algorithm>
#include <vector>

namespace platform {

// Rows of text end to end in one array with the start of every row beside
// it: no object and no allocation per row (the item lists hold their items
// so). The array holds one byte per character, in the board's code page
// (Windows-1252), while every character has a byte there, as nearly every
// item does; and two from the first text that needs them on, until the
// rows are assigned anew.
class TextRows {
public:
    int size() const { return int(starts_.size()) - 1; }

    QString text(int row) const {
        const qsizetype at = starts_[size_t(row)], n = starts_[size_t(row) + 1] - at;
        return wide_ ? QString(wideChars_.constData() + at, n) : Decode(narrow_.constData() + at, n);
    }

    // Row i as it is kept: its bytes in the code page while Narrow(), else
    // its characters.
    bool Narrow() const { return !wide_; }
    QByteArrayView bytes(int row) const {
        return QByteArrayView(narrow_.constData() + starts_[size_t(row)],
                              starts_[size_t(row) + 1] - starts_[size_t(row)]);
    }
    QStringView chars(int row) const {
        return QStringView(wideChars_.constData() + starts_[size_t(row)],
                           starts_[size_t(row) + 1] - starts_[size_t(row)]);
    }

    QStringList texts() const {
        QStringList out;
        out.reserve(size());
        for (int row = 0; row < size(); ++row)
            out.append(text(row));
        return out;
    }

    void assign(const QStringList& texts) {
        qsizetype total = 0;
        bool narrow = true; // one byte a character
        for (const QString& t : texts) {
            total += t.size();
            narrow = narrow && Fits(t);
        }
        wide_ = !narrow;
        narrow_.clear();
        wideChars_.clear();
        starts_.assign(1, 0);
        starts_.reserve(size_t(texts.size()) + 1);
        if (wide_)
            wideChars_.reserve(total);
        else
            narrow_.reserve(total);
        for (const QString& t : texts) {
            Append(t);
            starts_.push_back(starts_.back() + t.size());
        }
    }

    // Adds a row at the end.
    void append(QStringView t) {
        if (!wide_ && !Fits(t))
            Widen();
        Append(t);
        starts_.push_back(starts_.back() + t.size());
    }
    void insert(int row, const QString& t) { Replace(row, row, t, true); }
    void remove(int row) { Replace(row, row + 1, QString(), false); }
    void set(int row, const QString& t) { Replace(row, row + 1, t, true); }

private:
    static bool Fits(QStringView t) {
        return std::all_of(t.begin(), t.end(), [](QChar c) { return CodePageByteOf(c.unicode()) >= 0; });
    }

    static QString Decode(const char* bytes, qsizetype n) {
        QString s(n, Qt::Uninitialized);
        QChar* out = s.data();
        for (qsizetype i = 0; i < n; ++i)
            out[i] = QChar(CodePageChar(uchar(bytes[i])));
        return s;
    }

    void Widen() {
        wideChars_ = Decode(narrow_.constData(), narrow_.size());
        narrow_ = QByteArray();
        wide_ = true;
    }

    void Append(QStringView t) {
        if (wide_) {
            wideChars_.append(t);
        } else {
            const qsizetype at = narrow_.size();
            narrow_.resize(at + t.size());
            char* out = narrow_.data() + at;
            for (QChar c : t)
                *out++ = char(CodePageByteOf(c.unicode()));
        }
    }

    // Rows first to last (exclusive) give way to the text (or to nothing).
    void Replace(int first, int last, const QString& t, bool withText) {
        if (withText && !wide_ && !Fits(t))
            Widen();
        const qsizetype from = starts_[size_t(first)], to = starts_[size_t(last)];
        const qsizetype delta = (withText ? t.size() : 0) - (to - from);
        if (wide_) {
            wideChars_.replace(from, to - from, withText ? t : QString());
        } else {
            QByteArray bytes(t.size(), Qt::Uninitialized);
            for (qsizetype i = 0; i < t.size(); ++i)
                bytes[i] = char(CodePageByteOf(t[i].unicode()));
            narrow_.replace(from, to - from, withText ? bytes : QByteArray());
        }
        // The starts after the change move by its length; a row inserted or
        // removed adds or takes one start.
        if (withText && first == last)
            starts_.insert(starts_.begin() + first + 1, from + t.size());
        else if (!withText)
            starts_.erase(starts_.begin() + first + 1, starts_.begin() + last + 1);
        const size_t moved = size_t(first) + (withText && first == last ? 2 : 1);
        if (delta != 0)
            for (size_t i = std::min(moved, starts_.size()); i < starts_.size(); ++i)
                starts_[i] += delta;
    }

    bool wide_ = false;
    QByteArray narrow_;
    QString wideChars_;
    std::vector<qsizetype> starts_{0}; // size() + 1 entries: row i is starts_[i] to starts_[i + 1]
};

} // namespace platform
