// The seven unit converters of the pages SHOW, LIST_1 to LIST_5 and
// SEARCH/EDIT. A converter computes on every key released in its input, in
// the direction chosen by its radios, and shows the direction's kept value
// in its output; choosing a direction clears it. The arithmetic, the reading
// of the number and the display form are in window/data/Converters.h and
// platform/core/Conversions.h.
#include "window/KALDENS.h"

#include "platform/core/Conversions.h"
#include "platform/core/Errors.h"
#include "platform/services/Beep.h"
#include "window/Wiring.h"

using data::Conversion;

namespace {

// Qt reports a widget as not visible or not enabled when a parent is hidden or disabled, so the
// state of the whole page counts here, not just that of the field.
void FocusInto(QWidget* w) {
    if (!w->isVisible() || !w->isEnabled())
        platform::RaiseCannotFocus();
    w->setFocus(Qt::OtherFocusReason);
}

} // namespace

// Builds the description of converter n anew on each call. It holds pointers to the form's own
// controls and kept values, so a write through kept1 or kept2 reaches the form and outlasts the
// returned copy.
TMWform::UnitConverter TMWform::ConverterAt(int n) {
    switch (n) {
    // The order is the same in every case: first and second radio, input, output, then the two
    // conversions and the two kept values, first direction before second. Both directions share
    // one input and one output, so the litres field takes the gallons while GTOL is ticked.
    case 0:
        return {LTOG,
                GTOL,
                litres,
                display7,
                Conversion::LitresToGallons,
                Conversion::GallonsToLitres,
                &LitresToGallonsValue,
                &GallonsToLitresValue};
    case 1:
        return {ktop,
                ptok,
                kilos,
                pounds,
                Conversion::KilosToPounds,
                Conversion::PoundsToKilos,
                &KilosToPoundsValue,
                &PoundsToKilosValue};
    case 2:
        return {CTOM,
                ITOC,
                CENTS,
                DISPLAY1,
                Conversion::CMsToInches,
                Conversion::InchesToCMs,
                &CMsToInchesValue,
                &InchesToCMsValue};
    case 3:
        return {mtof,
                ftom,
                Meters,
                display2,
                Conversion::MetersToFeet,
                Conversion::FeetToMeters,
                &MetersToFeetValue,
                &FeetToMetersValue};
    case 4:
        return {ftoc,
                ctof,
                fahr,
                display3,
                Conversion::FahrenToCgrade,
                Conversion::CgradeToFahren,
                &FahrenToCgradeValue,
                &CgradeToFahrenValue};
    case 5:
        return {gtoO,
                Otog,
                ounces,
                display6,
                Conversion::GramsToOunces,
                Conversion::OuncesToGrams,
                &GramsToOuncesValue,
                &OuncesToGramsValue};
    // Number 6, and also any number outside 0 to 5: there is no range check.
    default:
        return {SFSM,
                SMSF,
                FEET,
                DISPLAY8,
                Conversion::SqFtToSqMetres,
                Conversion::SqMetresToSqFt,
                &SqFtToSqMetresValue,
                &SqMetresToSqFtValue};
    }
}

void TMWform::wireConverters() {
    using namespace wiring;
    struct Handlers {
        void (TMWform::*keyPress)(QObject*, QChar&);
        void (TMWform::*keyUp)(QObject*, int&, Qt::KeyboardModifiers);
        void (TMWform::*direction1)(QObject*);
        void (TMWform::*direction2)(QObject*);
    };
    // Row n has to belong to ConverterAt(n), and the key-up and click handlers at the end of the
    // file pass the same number. A row moved on its own would tie one converter's controls to
    // another's handlers.
    const Handlers handlers[] = {
        {&TMWform::litresKeyPress, &TMWform::litresKeyUp, &TMWform::LTOGClick, &TMWform::GTOLClick},
        {&TMWform::kilosKeyPress, &TMWform::kilosKeyUp, &TMWform::ktopClick, &TMWform::ptokClick},
        {&TMWform::CENTSKeyPress, &TMWform::CENTSKeyUp, &TMWform::CTOMClick, &TMWform::ITOCClick},
        {&TMWform::MetersKeyPress, &TMWform::MetersKeyUp, &TMWform::mtofClick, &TMWform::ftomClick},
        {&TMWform::fahrKeyPress, &TMWform::fahrKeyUp, &TMWform::ftocClick, &TMWform::ctofClick},
        {&TMWform::ouncesKeyPress, &TMWform::ouncesKeyUp, &TMWform::gtoOClick, &TMWform::OtogClick},
        {&TMWform::FEETKeyPress, &TMWform::FEETKeyUp, &TMWform::SFSMClick, &TMWform::SMSFClick},
    };
    // The bound equals the number of rows above; a larger one would read past the array, while
    // ConverterAt would go on answering with converter 6.
    for (int n = 0; n < 7; ++n) {
        const UnitConverter c = ConverterAt(n);
        On(this, c.input, &TEdit::OnKeyPress, handlers[n].keyPress);
        On(this, c.input, &TEdit::OnKeyUp, handlers[n].keyUp);
        On(this, c.direction1, &TRadioButton::OnClick, handlers[n].direction1);
        On(this, c.direction2, &TRadioButton::OnClick, handlers[n].direction2);
    }
}

// Backspace, "." and the digits pass; any other typed character is dropped
// with the beep. Text that comes in by pasting is not seen here.
void TMWform::converterKeyPress(QChar& key) {
    // Only the single character is judged, not the text so far: in "1.2.3" the second point passes
    // as well, and the text is first read as a number at key up.
    const bool passes =
        key == QChar(8) || key == QLatin1Char('.') || (key >= QLatin1Char('0') && key <= QLatin1Char('9'));
    if (passes)
        return;
    // The key is a reference handed through from the OnKeyPress handler, so clearing it here is
    // what drops the character.
    key = QChar();
    platform::MessageBeep();
}

// With an empty input nothing is computed and the output shows the kept
// value again (the last result, or 0.00 after a change of direction). A text
// that is no number, or a result too large, raises and leaves output and
// kept value as they were.
void TMWform::converterKeyUp(const UnitConverter& c) {
    // The direction is read from the radios at each key up and stored nowhere else; with neither
    // ticked, the output is left alone.
    const bool first = c.direction1->isChecked();
    if (!first && !c.direction2->isChecked())
        return;
    double* kept = first ? c.kept1 : c.kept2;
    const platform::NumberSeparators separators = platform::NumberSeparators::FromLocale();
    // Typing 1, then 2, converts "1" and then "12". Two backspaces convert "1" again and then
    // leave the field empty, so the output goes on showing the result for 1. The kept value is
    // assigned only once ConvertText has returned, which is why a raise there leaves it unchanged.
    if (!c.input->Text().isEmpty())
        *kept = data::ConvertText(first ? c.conversion1 : c.conversion2, c.input->Text(), separators.decimal);
    c.output->SetText(platform::FormatFloatGrouped2(*kept, separators));
}

// Serves both radios of a pair and does not ask which one was chosen: both kept values go back to
// 0, so no result of the earlier direction can reappear on an empty input.
void TMWform::converterChosen(const UnitConverter& c) {
    c.input->SetText(QString());
    // Blank rather than 0.00; the zero appears with the next key released in the empty input.
    c.output->SetText(QString());
    *c.kept1 = 0;
    *c.kept2 = 0;
    // Comes last because it can raise; the fields and kept values are cleared by then.
    FocusInto(c.input);
}

// The filter is the same for all seven inputs and needs no converter number.
void TMWform::litresKeyPress(QObject*, QChar& Key) { converterKeyPress(Key); }
void TMWform::kilosKeyPress(QObject*, QChar& Key) { converterKeyPress(Key); }
void TMWform::CENTSKeyPress(QObject*, QChar& Key) { converterKeyPress(Key); }
void TMWform::MetersKeyPress(QObject*, QChar& Key) { converterKeyPress(Key); }
void TMWform::fahrKeyPress(QObject*, QChar& Key) { converterKeyPress(Key); }
void TMWform::ouncesKeyPress(QObject*, QChar& Key) { converterKeyPress(Key); }
void TMWform::FEETKeyPress(QObject*, QChar& Key) { converterKeyPress(Key); }

// The released key is not passed on, so keys that type nothing, such as the arrows, recompute as
// well.
void TMWform::litresKeyUp(QObject*, int&, Qt::KeyboardModifiers) { converterKeyUp(ConverterAt(0)); }
void TMWform::kilosKeyUp(QObject*, int&, Qt::KeyboardModifiers) { converterKeyUp(ConverterAt(1)); }
void TMWform::CENTSKeyUp(QObject*, int&, Qt::KeyboardModifiers) { converterKeyUp(ConverterAt(2)); }
void TMWform::MetersKeyUp(QObject*, int&, Qt::KeyboardModifiers) { converterKeyUp(ConverterAt(3)); }
void TMWform::fahrKeyUp(QObject*, int&, Qt::KeyboardModifiers) { converterKeyUp(ConverterAt(4)); }
void TMWform::ouncesKeyUp(QObject*, int&, Qt::KeyboardModifiers) { converterKeyUp(ConverterAt(5)); }
void TMWform::FEETKeyUp(QObject*, int&, Qt::KeyboardModifiers) { converterKeyUp(ConverterAt(6)); }

// Both radios of a pair pass the same number; the direction takes effect at the next key up.
void TMWform::LTOGClick(QObject*) { converterChosen(ConverterAt(0)); }
void TMWform::GTOLClick(QObject*) { converterChosen(ConverterAt(0)); }
void TMWform::ktopClick(QObject*) { converterChosen(ConverterAt(1)); }
void TMWform::ptokClick(QObject*) { converterChosen(ConverterAt(1)); }
void TMWform::CTOMClick(QObject*) { converterChosen(ConverterAt(2)); }
void TMWform::ITOCClick(QObject*) { converterChosen(ConverterAt(2)); }
void TMWform::mtofClick(QObject*) { converterChosen(ConverterAt(3)); }
void TMWform::ftomClick(QObject*) { converterChosen(ConverterAt(3)); }
void TMWform::ftocClick(QObject*) { converterChosen(ConverterAt(4)); }
void TMWform::ctofClick(QObject*) { converterChosen(ConverterAt(4)); }
void TMWform::gtoOClick(QObject*) { converterChosen(ConverterAt(5)); }
void TMWform::OtogClick(QObject*) { converterChosen(ConverterAt(5)); }
void TMWform::SFSMClick(QObject*) { converterChosen(ConverterAt(6)); }
void TMWform::SMSFClick(QObject*) { converterChosen(ConverterAt(6)); }
