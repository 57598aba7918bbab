#pragma once
// The modal colour dialog. It opens on Color, the colour last chosen in it
// (black before any choice), and a confirmation makes the chosen colour
// the new Color; a cancel leaves Color as it was.
//
// Qt's own (non-native) colour dialog is used on every platform. It always
// shows its full picker with the custom colours and offers every solid RGB
// colour without an alpha channel, so the options are kept for the caller
// but change nothing: cdFullOpen and cdAnyColor always hold, cdSolidColor
// holds because no alpha is offered, and cdPreventFullOpen cannot close a
// part that has no closed form.
#include "platform/core/TColor.h"

#include <QObject>
#include <functional>

// Option flags of TColorDialog (a bit set).
inline constexpr int cdFullOpen = 0x0001;
inline constexpr int cdPreventFullOpen = 0x0002;
inline constexpr int cdSolidColor = 0x0004;
inline constexpr int cdAnyColor = 0x0008;

class TColorDialog : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Color READ Color WRITE SetColor)
    Q_PROPERTY(int Options READ Options WRITE SetOptions)

public:
    // parent: the window the dialog is shown over (the active window when
    // it is no widget).
    explicit TColorDialog(QObject* parent = nullptr);

    TColor Color() const { return color_; }
    void SetColor(TColor v) { color_ = v; }
    int Options() const { return options_; }
    void SetOptions(int v) { options_ = v; }

    // Modal; true when the user chose a colour (Color holds it, as RGB).
    bool Execute();

    // Stands in for the person in tests: it may set Color and returns true
    // to confirm or false to cancel (Color is then put back). An empty
    // function brings the real dialog back.
    using Answerer = std::function<bool(TColorDialog&)>;
    static void SetAnswerer(Answerer answerer);

private:
    TColor color_ = platform::clBlack;
    int options_ = 0;
};
