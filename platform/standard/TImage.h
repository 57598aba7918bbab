#pragma once
// A picture control: shows one picture, stretched to the control's size or,
// with Stretch off, at its own size from the top left corner.
//
// PictureResource names a JPEG file among the program's resources (such as
// ":/media/cover.jpg"); setting it loads and decodes that file. A file that
// is missing or cannot be decoded leaves the control without a picture.
#include <QImage>
#include <QString>
#include <QWidget>

class TImage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool Stretch READ Stretch WRITE SetStretch)
    Q_PROPERTY(QString PictureResource READ PictureResource WRITE SetPictureResource)

public:
    explicit TImage(QWidget* parent = nullptr);

    bool Stretch() const { return stretch_; }
    void SetStretch(bool on);

    const QImage& Picture() const { return picture_; }
    void SetPicture(const QImage& picture);

    QString PictureResource() const { return resource_; }
    void SetPictureResource(const QString& path);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
    QString resource_;
    bool stretch_ = true;
};
