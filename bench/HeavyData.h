#pragma once
// A large, valid set of the twelve data files, for measuring how the board
// copes with long lists and a long log. The contents are the same on every
// call (a fixed pseudo-random sequence), so figures can be compared.
#include <QString>

namespace data {

struct HeavyDataSize {
    int listItems = 100000;  // FIRST.KLD to SEVENTH.KLD, each
    int logLines = 200000;   // EIGHTH.KLD
    int recentFiles = 10000; // NINTH.KLD
};

// Writes FIRST.KLD to NINTH.KLD, REC.CON, VIPS.TXT and Tenth.kld into
// `folder` (which must exist) through the board's own writers. Raises
// "Cannot create file %s" like them.
void WriteHeavyDataSet(const QString& folder, const HeavyDataSize& size = HeavyDataSize());

// The password the heavy set's Tenth.kld holds (15 characters).
QString HeavyDataPassword();

} // namespace data
