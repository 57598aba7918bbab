#pragma once
// Wave sounds: the list of embedded wave images and the player that plays
// them asynchronously.
//
// Playing never waits: PlayAsync hands the sound over and returns at once.
// A sound that cannot be played (empty, no audio output on this system) is
// skipped without a word: nothing is printed and nothing is reported.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVector>

namespace platform {

class ISoundPlayer {
public:
    virtual ~ISoundPlayer() = default;
    // Starts sound soundIndex of the program's wave list (0 camera,
    // 1 confirmation, 2 the third) and returns at once.
    virtual void PlayAsync(int soundIndex) = 0;
};

// The player every sound goes through. Tests install one of their own to see
// which sounds are asked for; nullptr brings back the default player, which
// plays through the system's audio output when there is one.
void SetSoundPlayer(ISoundPlayer* player);
ISoundPlayer& SoundPlayer();

// The resource holding wave image index (":/media/camera.wav" ...), or an
// empty string outside 0 to WaveCount - 1.
constexpr int WaveCount = 3;
QString WaveResource(int index);

} // namespace platform

// The list of embedded wave sounds: the three wave images, loaded whole from
// the program's resources, each with its description.
class TLMDWaveList : public QObject {
    Q_OBJECT

public:
    explicit TLMDWaveList(QObject* parent = nullptr);

    int Count() const { return int(waves_.size()); }
    // The whole wave file of sound index; empty outside the list.
    QByteArray Wave(int index) const;
    QString Description(int index) const;

    // Plays sound index through platform::SoundPlayer() and returns at once.
    // An index outside the list or an empty sound plays nothing.
    void Play(int index) const;

private:
    struct Item {
        QString description;
        QByteArray data;
    };
    QVector<Item> waves_;
};
