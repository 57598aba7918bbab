#include "platform/services/Sound.h"

#include <QCoreApplication>
#include <QFile>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>
#include <array>

namespace platform {

namespace {

const char* const kWaveResources[WaveCount] = {":/media/camera.wav", ":/media/confirm.wav", ":/media/third.wav"};
const char* const kWaveDescriptions[WaveCount] = {"Camera", "Confirm", "Third"};

// Qt Multimedia talks about a missing sound server or audio device on the
// console (as plain warnings of the default category). A board without
// speakers is normal; those lines are dropped, everything else goes on to
// the handler that was installed before.
QtMessageHandler previousHandler = nullptr;

bool IsAudioChatter(const QString& msg) {
    return msg.startsWith(QLatin1String("PulseAudioService:")) ||
           msg.startsWith(QLatin1String("No audio device detected"));
}

void AudioQuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& msg) {
    if (type != QtFatalMsg && IsAudioChatter(msg))
        return;
    if (previousHandler)  // Qt hands back its default handler when no other was installed
        previousHandler(type, context, msg);
}

void InstallAudioQuietHandler() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    previousHandler = qInstallMessageHandler(AudioQuietHandler);
}

// The default player: one QSoundEffect per sound, made on first use. Like
// the system's wave player it plays one sound at a time: a new sound stops
// the one still playing.
class EffectPlayer : public ISoundPlayer {
public:
    void PlayAsync(int soundIndex) override {
        if (soundIndex < 0 || soundIndex >= WaveCount || !QCoreApplication::instance())
            return;
        InstallAudioQuietHandler();
        if (QMediaDevices::audioOutputs().isEmpty())
            return;
        if (!host_) {
            host_ = new QObject(QCoreApplication::instance());
            effects_.fill(nullptr);
        }
        for (QSoundEffect* other : effects_)
            if (other && other->isPlaying())
                other->stop();
        QSoundEffect*& effect = effects_[size_t(soundIndex)];
        if (!effect) {
            effect = new QSoundEffect(host_);
            effect->setSource(QUrl(QStringLiteral("qrc") + QLatin1String(kWaveResources[soundIndex])));
        }
        effect->play();
    }

private:
    QPointer<QObject> host_;  // owned by the application object
    std::array<QSoundEffect*, WaveCount> effects_{};
};

ISoundPlayer* installedPlayer = nullptr;

ISoundPlayer& DefaultPlayer() {
    static EffectPlayer player;
    return player;
}

} // namespace

void SetSoundPlayer(ISoundPlayer* player) {
    installedPlayer = player;
}

ISoundPlayer& SoundPlayer() {
    return installedPlayer ? *installedPlayer : DefaultPlayer();
}

QString WaveResource(int index) {
    if (index < 0 || index >= WaveCount)
        return {};
    return QLatin1String(kWaveResources[index]);
}

} // namespace platform

TLMDWaveList::TLMDWaveList(QObject* parent) : QObject(parent) {
    for (int i = 0; i < platform::WaveCount; ++i) {
        Item item;
        item.description = QLatin1String(platform::kWaveDescriptions[i]);
        QFile file(platform::WaveResource(i));
        if (file.open(QIODevice::ReadOnly))
            item.data = file.readAll();
        waves_.append(item);
    }
}

QByteArray TLMDWaveList::Wave(int index) const {
    return index >= 0 && index < Count() ? waves_[index].data : QByteArray();
}

QString TLMDWaveList::Description(int index) const {
    return index >= 0 && index < Count() ? waves_[index].description : QString();
}

void TLMDWaveList::Play(int index) const {
    if (Wave(index).isEmpty())
        return;
    platform::SoundPlayer().PlayAsync(index);
}
