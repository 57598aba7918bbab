#pragma once
// A picture control: shows one picture, stretched to the control's size or,
// with Stretch off, at its own size from the top left corner.
//
// PictureResource names a JPEG file among the program's resources (such as
// ":/media/cover.jpg"); setting it loads and decodes that file on a thread
// of its own, so that building a form does not wait for it. The picture is
// taken from that thread when first needed (the first paint, Picture()). A
// file that is missing or cannot be decoded leaves the control without a
// picture.
//
// A stretched picture is scaled once to the control's size, as painting it
// stretched would scale it, and that copy (without the unused alpha byte) is
// what is painted. A picture from
// the resources is then let go (Picture() decodes it again when asked).
#include <QImage>
#include <QString>
#include <QWidget>

#include <future>

class TImage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool Stretch READ Stretch WRITE SetStretch)
    Q_PROPERTY(QString PictureResource READ PictureResource WRITE SetPictureResource)

public:
    explicit TImage(QWidget* parent = nullptr);
    ~TImage() override;

    bool Stretch() const { return stretch_; }
    void SetStretch(bool on);

    // Waits for a picture still being decoded.
    const QImage& Picture() const;
    void SetPicture(const QImage& picture);

    QString PictureResource() const { return resource_; }
    void SetPictureResource(const QString& path);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    mutable std::future<QImage> decoding_; // the resource's picture, while not taken yet
    mutable QImage picture_;
    QImage stretched_;           // the picture at the control's size, as painted
    mutable bool letGo_ = false; // picture_ let go: the resource holds it
    bool mayLetGo_ = false;      // a picture from the resources, not decoded a second time
    QString resource_;
    bool stretch_ = true;
};
