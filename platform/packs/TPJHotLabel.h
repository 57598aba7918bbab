#pragma once
// A link label: shows its caption in FontColor, in HighlightColor while the
// mouse is over it, and opens URL when clicked. An address that cannot be
// opened is reported in a message box.
#include "platform/core/TColor.h"

#include <QLabel>
#include <QUrl>
#include <functional>

class TPJHotLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(QString URL READ URL WRITE SetURL)
    Q_PROPERTY(int FontColor READ FontColor WRITE SetFontColor)
    Q_PROPERTY(int HighlightColor READ HighlightColor WRITE SetHighlightColor)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)

public:
    using UrlOpener = std::function<bool(const QUrl&)>;

    explicit TPJHotLabel(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);
    QString URL() const { return url_; }
    void SetURL(const QString& url);
    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor c);
    TColor HighlightColor() const { return highlightColor_; }
    void SetHighlightColor(TColor c);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool on);

    // How addresses are opened; QDesktopServices::openUrl unless replaced.
    void SetUrlOpener(UrlOpener opener);
    // Opens the address as a click does.
    void Open();

protected:
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void applyColors();

    QString url_;
    TColor fontColor_ = platform::clBlack;
    TColor highlightColor_ = platform::clBlue;
    bool transparent_ = false;
    bool hot_ = false;
    bool pressed_ = false;
    UrlOpener opener_;
};
