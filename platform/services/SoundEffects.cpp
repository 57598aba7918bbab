// The player behind every sound of the board, in a module of its own that
// the board loads when the first sound plays (see Sound.cpp).
#include "platform/services/Sound.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QStringList>
#include <QUrl>
#include <array>

namespace {

using platform::ISoundPlayer;
using platform::WaveCount;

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
    if (previousHandler) // Qt hands back its default handler when no other was installed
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
    explicit EffectPlayer(QStringList resources) : resources_(std::move(resources)) {}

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
            effect->setSource(QUrl(QStringLiteral("qrc") + resources_.value(soundIndex)));
        }
        effect->play();
    }

private:
    QStringList resources_;
    QPointer<QObject> host_; // owned by the application object
    std::array<QSoundEffect*, WaveCount> effects_{};
};

} // namespace

// The player for the wave images at those resource paths (":/media/...").
extern "C" Q_DECL_EXPORT ISoundPlayer* corkwise_sound_player(const QStringList* resources) {
    static EffectPlayer player(*resources);
    return &player;
}
