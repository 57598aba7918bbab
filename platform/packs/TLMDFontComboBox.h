#pragma once
// The font picker: the screen's scalable font families, sorted, each shown
// with a preview of the face. It shows nothing until the user picks a font;
// OnChange is raised only for the user's choice.
#include "platform/core/TColor.h"

#include <QComboBox>

class TLMDFontComboBox : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(int Color READ Color WRITE SetColor)

public:
    explicit TLMDFontComboBox(QWidget* parent = nullptr);

    TColor Color() const { return color_; }
    void SetColor(TColor c);
    // The family picked, empty while none is.
    QString SelectedFontName() const;
    // The list draws each face's preview once it is first opened.
    void showPopup() override;

signals:
    void OnChange();

protected:
    // The closed picker's field is drawn flat in Color, as an edit field is,
    // beside the style's arrow button.
    void paintEvent(QPaintEvent* e) override;

private:
    TColor color_ = platform::clWindow;
};
