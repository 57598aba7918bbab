// Timings of the item list and the memo at the sizes the board must handle:
// 100,000 items in a list, a log of 200,000 lines.
#include "bench/BenchTools.h"
#include "platform/standard/TListBox.h"
#include "platform/standard/TMemo.h"

#include <QApplication>
#include <QRandomGenerator>

#include <cstdio>

namespace {

// Times one TListBox and then one TMemo in a single process and prints a line of milliseconds for
// each operation. The sections of main run in order on the same two widgets, so each starts from
// the contents the one before left behind. Lines builds the test text, bench::Ms times a lambda
// and Report prints the result, divided by the repeat count where the lambda loops.
constexpr int kItems = 100000;
constexpr int kLogLines = 200000;
constexpr int kRepeats = 200;

QStringList Lines(int n, const char* prefix) {
    QStringList lines;
    lines.reserve(n);
    // The fixed seed gives the same lines on every run, so timings compare like with like. The
    // random number stands before the running index, so the lines do not start out in order and
    // sorting has work to do.
    QRandomGenerator rng(42);
    for (int i = 0; i < n; ++i)
        lines.append(QStringLiteral("%1 %2 ITEM NUMBER %3").arg(prefix).arg(rng.bounded(1000000)).arg(i));
    return lines;
}

// Takes the total for all repeats, not the time of one: 50 ms over 200 times prints as 0.250 ms
// each.
void Report(const char* what, double ms, int times = 1) {
    if (times == 1)
        std::printf("%-58s %10.2f ms\n", what, ms);
    else
        std::printf("%-58s %10.3f ms each (%d runs)\n", what, ms / times, times);
}

} // namespace

int main(int argc, char** argv) {
    // Has to come before QApplication, which picks its platform plugin while it is constructed.
    bench::OffscreenUnlessTold();
    QApplication app(argc, argv);

    TListBox list;
    list.resize(770, 500);
    list.SetMultiSelect(true);
    list.SetAutoDrag(true);
    list.show();
    // Handles the events of showing the empty list here, so they are not charged to the first
    // timing.
    QApplication::processEvents();

    const QStringList items = Lines(kItems, "A");
    Report("SetItems, 100,000 lines", bench::Ms([&] { list.SetItems(items); }));
    Report("  then the first layout and paint", bench::Ms([] { QApplication::processEvents(); }));
    Report("Items, 100,000 lines read back", bench::Ms([&] { (void)list.Items(); }));

    // The copy to the first place of a list: add last, move to the top.
    Report("Add + Move(last, 0) + SetItemIndex(0), 100,000 items", bench::Ms([&] {
               for (int i = 0; i < kRepeats; ++i) {
                   list.Add(QStringLiteral("ROUTED %1").arg(i));
                   list.SetItemIndex(list.Count() - 1);
                   list.Move(list.ItemIndex(), 0);
                   list.SetItemIndex(0);
                   // Inside the loop, so every repeat pays for its own layout and repaint.
                   QApplication::processEvents();
               }
           }),
           kRepeats);

    Report("Add at the end, 100,000 items", bench::Ms([&] {
               for (int i = 0; i < kRepeats; ++i) {
                   list.Add(QStringLiteral("APPENDED %1").arg(i));
                   QApplication::processEvents();
               }
           }),
           kRepeats);

    Report("Add 10,000 lines in one go (appending a file)", bench::Ms([&] {
               for (int i = 0; i < 10000; ++i)
                   list.Add(items[i]);
               // Runs once after all 10,000 adds, so the figure holds a single round of events for
               // the whole batch.
               QApplication::processEvents();
           }));
    // Untimed: drops the lines added above, so that sorting starts from the original 100,000.
    list.SetItems(items);
    QApplication::processEvents();

    Report("Sorted on (sorts 100,000 items)", bench::Ms([&] { list.SetSorted(true); }));
    Report("Add while sorted, 100,000 items", bench::Ms([&] {
               for (int i = 0; i < kRepeats; ++i) {
                   // Steps through distinct numbers out of order: 0, 919, 838, 757 and so on.
                   list.Add(QStringLiteral("M %1 SORTED").arg(i * 7919 % 1000));
                   QApplication::processEvents();
               }
           }),
           kRepeats);
    Report("SetItems while sorted, 100,000 lines", bench::Ms([&] { list.SetItems(items); }));

    Report("Delete the last item, 100,000 items", bench::Ms([&] {
               // No events are processed between deletes, so repainting stays out of this figure.
               for (int i = 0; i < kRepeats; ++i)
                   list.Delete(list.Count() - 1);
           }),
           kRepeats);

    TMemo memo;
    memo.resize(1060, 570);
    memo.SetWordWrap(false);
    memo.show();
    QApplication::processEvents();
    // join puts breaks only between lines; the one added at the end lets the EndsWithLineBreak
    // test below pass.
    const QString log =
        Lines(kLogLines, "JAN/05/2024  3:07:09 PM").join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    Report("Memo SetText, 200,000 lines", bench::Ms([&] { memo.SetText(log); }));
    Report("  then the first layout and paint", bench::Ms([] { QApplication::processEvents(); }));
    Report("Memo caret to the end (SetSelStart of the length)", bench::Ms([&] {
               for (int i = 0; i < kRepeats; ++i) {
                   memo.SetSelStart(int(log.size()));
                   memo.ScrollCaretIntoView();
               }
           }),
           kRepeats);
    Report("Memo AppendText of a log line, 200,000 lines", bench::Ms([&] {
               for (int i = 0; i < kRepeats; ++i) {
                   // The check is part of the timed work. Each appended line ends in a break
                   // itself, so the next repeat appends too.
                   if (memo.EndsWithLineBreak())
                       memo.AppendText(QStringLiteral("JAN/05/2024  3:07:09 PM  ITEM %1\r\n").arg(i));
                   QApplication::processEvents();
               }
           }),
           kRepeats);
    Report("Memo SelStart at the end, 200,000 lines", bench::Ms([&] {
               for (int i = 0; i < kRepeats; ++i)
                   (void)memo.SelStart();
           }),
           kRepeats);
    Report("Memo GetTextLen, 200,000 lines", bench::Ms([&] {
               for (int i = 0; i < kRepeats; ++i)
                   (void)memo.GetTextLen();
           }),
           kRepeats);
    Report("Memo Text, 200,000 lines", bench::Ms([&] { (void)memo.Text(); }));
    return 0;
}
